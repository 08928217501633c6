#!/usr/bin/env python3
"""vendaro-calc --impose as a print shop checks a press sheet, with the real tools, on job PDFs
that the test makes with Ghostscript (jobpdf.py):

- qpdf --check on every sheet; pdfinfo -box for the sheet's size; pdffonts: the job's font
  embedded, once;
- Ghostscript's tiffsep: the spot colour on a plate of its own, the crop marks on every plate;
- pdftoppm: every copy's bleed box on the sheet against the job page rendered alone at the
  same resolution, upright and turned; nothing of the slug beyond the bleed anywhere;
- duplex over either edge: the back rendered, mirrored over that edge, each copy's back behind
  its front with its top at the same edge;
- a gang (--gang with a pdf column): a press sheet a layout, each copy its own job's page with
  its bleed, front and back; a job without its PDF leaves its layouts without a sheet;
- a job whose page is turned by /Rotate, a two-page job without --duplex, a file that qpdf
  repairs, and the bad inputs: one message, status 2, nothing written, nothing left behind.

    impose_tools_test.py VENDARO_CALC [KEEP_DIR]

KEEP_DIR keeps the sheets and their renderings, to look at. Exits 77 (skipped) when a tool is
missing."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from images import difference, read_ppm, read_tiff  # noqa: E402
from jobpdf import make_job  # noqa: E402

TOOLS = ["gs", "qpdf", "pdfinfo", "pdffonts", "pdftoppm"]
PX_PER_MM = 5  # the rendering resolution: 127 dpi
DPI = PX_PER_MM * 25.4
SLUG, BLEED = 5, 3  # mm, as make_job draws the jobs

calc = sys.argv[1]
keep = sys.argv[2] if len(sys.argv) > 2 else None
failures = []
passed = 0


def check(name, ok, detail=""):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(name)
        print(f"FAIL: {name} {detail}", file=sys.stderr)


def run(*args, cwd=None):
    done = subprocess.run([calc, *args], cwd=cwd, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def tool(*args, cwd=None):
    return subprocess.run(list(args), cwd=cwd, capture_output=True, text=True, check=True).stdout


def render(pdf, stem, page=1):
    tool("pdftoppm", "-r", f"{DPI:g}", "-f", str(page), "-l", str(page), "-singlefile", pdf, stem)
    return read_ppm(stem + ".ppm")


def job_bleed_box(picture):
    """The job page rendered alone, cut to its bleed box (the slug lies around it)."""
    s = SLUG * PX_PER_MM
    # pdftoppm gives part of a pixel more where the page's size in pixels is not whole.
    width = picture.width // PX_PER_MM * PX_PER_MM
    height = picture.height // PX_PER_MM * PX_PER_MM
    return picture.crop(s, s, width - 2 * s, height - 2 * s)


def copy_box(sheet, copy, bleed=BLEED):
    x = round((copy["x"] - bleed) * PX_PER_MM)
    y = round((copy["y"] - bleed) * PX_PER_MM)
    w = round((copy["width"] + 2 * bleed) * PX_PER_MM)
    h = round((copy["height"] + 2 * bleed) * PX_PER_MM)
    return sheet.crop(x, y, w, h)


def same_picture(name, got, want):
    far, mean = difference(got, want)
    # Edges of glyphs and shapes may fall a pixel apart when turned; the rest is the same.
    check(name, far < 0.01 and mean < 3, f"({far:.2%} of pixels differ, mean {mean:.1f})")


def slug_pixels(picture):
    """Pixels of the slug's full magenta (the job has no other)."""
    d = picture.data
    return sum(1 for i in range(0, len(d), 3 * 7) if d[i] > 180 and d[i + 1] < 60 and d[i + 2] > 100)


def keep_files(work, names):
    if keep:
        os.makedirs(keep, exist_ok=True)
        for name in names:
            for f in os.listdir(work):
                if f.startswith(name):
                    shutil.copy(os.path.join(work, f), keep)


def sheet_checks(work, name, args, pages=1):
    """Imposes, checks the file with qpdf, pdfinfo and pdffonts; returns the JSON answer."""
    out = os.path.join(work, name + ".pdf")
    status, stdout, stderr = run(*args, "--output", out, "--json", cwd=work)
    check(f"{name}: status 0", status == 0, stderr)
    if status != 0:
        return None
    answer = json.loads(stdout)
    check(f"{name}: the answer names the sheet",
          answer.get("impose", {}).get("output") == out, stdout)
    checked = subprocess.run(["qpdf", "--check", out], capture_output=True, text=True)
    check(f"{name}: qpdf --check", checked.returncode == 0, checked.stdout + checked.stderr)
    info = tool("pdfinfo", "-box", "-f", "1", "-l", str(pages), out)
    check(f"{name}: {pages} page(s)", f"Pages:           {pages}\n" in info, info)
    for box in ("MediaBox", "TrimBox"):
        lines = [line for line in info.splitlines() if line.startswith("Page") and box in line]
        check(f"{name}: the {box} is the sheet",
              len(lines) == pages and all(line.split()[-4:] == ["0.00", "0.00", "841.89", "1190.55"]
                                      for line in lines), "\n".join(lines))
    fonts = tool("pdffonts", out).splitlines()[2:]
    check(f"{name}: the job's font embedded, once",
          len(fonts) == len({f.split()[0] for f in fonts}) >= 1 and all(" yes " in f for f in fonts),
          "\n".join(fonts))
    return answer


def main():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} missing (ghostscript, qpdf, poppler-utils)")
        return 77
    work = tempfile.mkdtemp(prefix="vendaro-impose-")
    try:
        return test(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test(work):
    make_job(os.path.join(work, "card.pdf"), pages=("F",))
    make_job(os.path.join(work, "duplex.pdf"), pages=("F", "B"))
    job_alone = job_bleed_box(render(os.path.join(work, "card.pdf"), os.path.join(work, "card")))
    front_alone = job_bleed_box(render(os.path.join(work, "duplex.pdf"), os.path.join(work, "duplex-1")))
    back_alone = job_bleed_box(render(os.path.join(work, "duplex.pdf"), os.path.join(work, "duplex-2"), 2))

    # Upright and turned blocks on A3, 10 mm between copies: every copy is the job page with
    # its bleed, and the marks have room in the margins and the gaps.
    plan = ["--impose", "card.pdf", "--hmargin", "24", "--vmargin", "24", "--gap", "10"]
    answer = sheet_checks(work, "mixed", plan)
    if answer:
        copies = answer["plan"]["copies"]
        check("mixed: both ways round", 0 < sum(c["turned"] for c in copies) < len(copies))
        check("mixed: the job's own size and bleed",
              (copies[0]["width"], copies[0]["height"]) in ((85, 55), (55, 85)), str(copies[0]))
        check("mixed: crop marks drawn", answer["impose"]["marks"] > 0, str(answer["impose"]))
        sheet = render(os.path.join(work, "mixed.pdf"), os.path.join(work, "mixed"))
        for i, copy in enumerate(copies):
            same_picture(f"mixed: copy {i + 1} ({'turned' if copy['turned'] else 'upright'})",
                         copy_box(sheet, copy), job_alone.turned(1 if copy["turned"] else 0))
        check("mixed: no slug beyond the bleed", slug_pixels(sheet) == 0)
        separation_checks(work, "mixed", copies)
        keep_files(work, ["mixed"])

    # With --sheets the sheet of least paper is imposed (here A3: 19 copies on less paper than
    # SRA3's 21), whichever of the list it is.
    status, stdout, stderr = run("--impose", "card.pdf", "--output", "sheets.pdf", "--json",
                                 "--sheets", "A4,320x450,A3", "--run", "1000", "--gap", "4", cwd=work)
    least = json.loads(stdout)["least_paper"] if status == 0 else None
    sizes = {0: "595.28 x 841.89", 1: "907.09 x 1275.59", 2: "841.89 x 1190.55"}
    info = tool("pdfinfo", os.path.join(work, "sheets.pdf")) if status == 0 else ""
    check("sheets: the sheet of least paper imposed",
          least in sizes and f"Page size:       {sizes[least]} pts" in info, stderr + info)

    # "-" is standard output: the sheet alone goes there, the answer to standard error.
    done = subprocess.run([calc, "--impose", "card.pdf", "--output", "-"], cwd=work, capture_output=True)
    check("the sheet on standard output, the answer on standard error",
          done.returncode == 0 and done.stdout.startswith(b"%PDF-") and
          "Спуск полос: -" in done.stderr.decode("utf-8"), done.stderr.decode("utf-8", "replace"))

    # Copies with their bleed filling the sheet: no room for a mark, and standard error says so.
    status, _, stderr = run("--impose", "card.pdf", "--output", "dense.pdf", "--sheet", "182x122",
                            "--hmargin", "0", "--vmargin", "0", cwd=work)
    check("dense: status 0 and says no mark has room", status == 0 and "no crop mark" in stderr, stderr)

    # The backs, turned over either edge.
    for edge in ("long", "short"):
        name = f"duplex-{edge}"
        answer = sheet_checks(work, name, ["--impose", "duplex.pdf", "--duplex", edge,
                                           "--hmargin", "24", "--vmargin", "24", "--gap", "10"],
                              pages=2)
        if not answer:
            continue
        check(f"{name}: two sides", answer["impose"]["sides"] == 2)
        pdf = os.path.join(work, name + ".pdf")
        # pdftoppm gives part of a pixel more where the sheet's size in pixels is not whole:
        # the mirror is taken over the sheet itself.
        sheet_px = (297 * PX_PER_MM, 420 * PX_PER_MM)
        front = render(pdf, os.path.join(work, name + "-front")).crop(0, 0, *sheet_px)
        back = render(pdf, os.path.join(work, name + "-back"), 2).crop(0, 0, *sheet_px)
        # Seen through the paper from the front: the back mirrored over the edge it turns on.
        through = back.mirrored(across=edge == "long")
        for i, copy in enumerate(answer["plan"]["copies"]):
            way = "turned" if copy["turned"] else "upright"
            same_picture(f"{name}: front {i + 1} ({way})", copy_box(front, copy),
                         front_alone.turned(1 if copy["turned"] else 0))
            # The back's picture behind it, mirrored back to be read: its top where the front's
            # top is (upright fronts: the top edge; turned fronts: the right edge), so the back
            # seen from its own side is page 2 turned as the rule says.
            behind = copy_box(through, copy).mirrored(across=edge == "long")
            turns = {("long", False): 0, ("long", True): 3, ("short", False): 2, ("short", True): 1}
            same_picture(f"{name}: back {i + 1} ({way})", behind,
                         back_alone.turned(turns[(edge, copy["turned"])]))
        keep_files(work, [name])

    rotated_checks(work)
    fault_checks(work)
    list_checks(work)
    gang_checks(work, front_alone, back_alone)
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


def separation_checks(work, name, copies):
    """Ghostscript's plates: the spot colour on its own, the marks on every one."""
    pdf = os.path.join(work, name + ".pdf")
    out = os.path.join(work, name + "-sep.tif")
    subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=tiffsep",
                    "-sCompression=none", f"-r{DPI:g}", "-o", out, pdf], check=True)
    plates = {}
    for colour in ("Cyan", "Magenta", "Yellow", "Black", "PANTONE 185 C"):
        path = os.path.join(work, f"{name}-sep({colour}).tif")
        check(f"{name}: a plate for {colour}", os.path.exists(path))
        if os.path.exists(path):
            plates[colour] = read_tiff(path)
    if len(plates) < 5:
        return
    # The first copy: its spot band (the bottom fifth of an upright copy, the left fifth of a
    # turned one) is on the spot plate alone; the mark left of its top-left corner is on all.
    first = copies[0]
    x0 = round(first["x"] * PX_PER_MM)
    y0 = round(first["y"] * PX_PER_MM)
    w = round(first["width"] * PX_PER_MM)
    h = round(first["height"] * PX_PER_MM)
    band = (x0 + w // 20, y0 + h // 2) if first["turned"] else (x0 + w // 2, y0 + h - h // 20)
    paper = {c: p.pixel(2, 2)[0] for c, p in plates.items()}

    def inked(colour, at):
        return plates[colour].pixel(*at)[0] != paper[colour]

    check(f"{name}: the spot colour on its own plate", inked("PANTONE 185 C", band))
    check(f"{name}: and on no process plate", not any(inked(c, band) for c in ("Cyan", "Magenta", "Yellow", "Black")))
    mark = (x0 - (BLEED + 2) * PX_PER_MM, y0)  # 2 mm into the 5 mm mark, on the trim line
    check(f"{name}: the marks on every plate", all(inked(c, mark) for c in plates),
          str({c: plates[c].pixel(*mark)[0] for c in plates}))


def rotated_checks(work):
    """A job whose page is shown turned (/Rotate 90) is imposed as it is seen; a second page
    without --duplex is left out, and standard error says so."""
    card = os.path.join(work, "card.pdf")
    tool("qpdf", card, "--rotate=+90:1", os.path.join(work, "turned.pdf"))
    seen = job_bleed_box(render(os.path.join(work, "turned.pdf"), os.path.join(work, "turned")))
    answer = sheet_checks(work, "rotated", ["--impose", "turned.pdf", "--hmargin", "24",
                                            "--vmargin", "24", "--gap", "10"])
    if answer:
        copies = answer["plan"]["copies"]
        first = copies[0]
        size = (first["height"], first["width"]) if first["turned"] else (first["width"], first["height"])
        check("rotated: the copy's size as seen", size == (55, 85), str(first))
        sheet = render(os.path.join(work, "rotated.pdf"), os.path.join(work, "rotated"))
        for i, copy in enumerate(copies[:3]):
            same_picture(f"rotated: copy {i + 1}", copy_box(sheet, copy),
                         seen.turned(1 if copy["turned"] else 0))
    status, stdout, stderr = run("--impose", "duplex.pdf", "--output", "front-only.pdf", cwd=work)
    info = tool("pdfinfo", os.path.join(work, "front-only.pdf"))
    check("two pages without --duplex: page 1 alone, and said",
          status == 0 and "page 1 imposed alone" in stderr and "Pages:           1" in info, stderr)


def fault_checks(work):
    """Bad inputs: one message, status 2, nothing written, nothing left behind; a repairable
    file is imposed with what was repaired on standard error."""
    card = os.path.join(work, "card.pdf")
    with open(card, "rb") as f:
        valid = f.read()
    faults = os.path.join(work, "faults")
    os.makedirs(faults)

    def put(name, data):
        with open(os.path.join(faults, name), "wb") as f:
            f.write(data)

    put("letter.pdf", b"Dear customer,\nplease find attached...\n")
    put("cut.pdf", valid[:40])
    put("garbage.pdf", b"%PDF-1.4\n" + bytes(range(256)) * 8)
    tool("qpdf", "--empty", os.path.join(faults, "empty.pdf"))
    tool("qpdf", "--encrypt", "secret", "owner", "256", "--", card, os.path.join(faults, "password.pdf"))
    tool("qpdf", "--encrypt", "", "owner", "256", "--", card, os.path.join(faults, "encrypted.pdf"))
    os.makedirs(os.path.join(faults, "folder.pdf"))
    cases = [
        ("letter.pdf", "is not a PDF"), ("cut.pdf", "damaged beyond repair"),
        ("garbage.pdf", "damaged beyond repair"), ("empty.pdf", "has no pages"),
        ("password.pdf", "password"), ("encrypted.pdf", "is encrypted"),
        ("missing.pdf", "cannot be read"), ("folder.pdf", "cannot be read"),
    ]
    out = os.path.join(work, "out")
    os.makedirs(out)
    for name, said in cases:
        status, stdout, stderr = run("--impose", os.path.join(faults, name),
                                     "--output", os.path.join(out, "sheet.pdf"))
        check(f"bad input {name}: one message, status 2, nothing written",
              status == 2 and stderr.count("\n") == 1 and said in stderr and stdout == ""
              and os.listdir(out) == [], f"status {status}: {stderr!r} {os.listdir(out)}")

    # Usage errors of an imposing run, checked against the job.
    for args, said in [
        (["--impose", card, "--output", os.path.join(out, "s.pdf"), "--duplex", "long"], "--duplex needs a page 2"),
        (["--impose", card, "--output", os.path.join(out, "s.pdf"), "--width", "90"], "90 x 55 mm was given, but the job's trim is 85 x 55 mm"),
        (["--impose", card, "--output", card], "is the job PDF itself"),
    ]:
        status, _, stderr = run(*args)
        check(f"usage {' '.join(args[4:])}: status 2", status == 2 and said in stderr and os.listdir(out) == [], stderr)
    with open(card, "rb") as f:
        check("the job is never replaced", f.read() == valid)
    # Within half a millimetre of the trim, a given size is the trim.
    status, _, stderr = run("--impose", card, "--output", os.path.join(out, "s.pdf"), "--width", "85", "--height", "55")
    check("the trim given: imposed", status == 0 and os.path.exists(os.path.join(out, "s.pdf")), stderr)
    os.remove(os.path.join(out, "s.pdf"))

    # The cross-reference table not where the file says: qpdf rebuilds it; the sheet is made
    # and the repair said.
    start = valid.rindex(b"startxref") + len(b"startxref\n")
    end = valid.index(b"\n", start)
    put("moved.pdf", valid[:start] + b"99" + valid[end:])
    status, _, stderr = run("--impose", os.path.join(faults, "moved.pdf"), "--output", os.path.join(out, "repaired.pdf"))
    checked = subprocess.run(["qpdf", "--check", os.path.join(out, "repaired.pdf")], capture_output=True)
    check("repairable: imposed, the repair on standard error",
          status == 0 and "repaired" in stderr and checked.returncode == 0, stderr)
    # Less bleed than asked for: imposed with what the job has, and said.
    status, _, stderr = run("--impose", card, "--output", os.path.join(out, "wide.pdf"), "--bleed", "5")
    check("less bleed than --bleed: imposed and said", status == 0 and "imposed with what it has" in stderr, stderr)


def list_checks(work):
    """A job list with the columns pdf and output, relative to the list's own folder: each row
    imposed, the answer naming the sheet or saying why there is none."""
    folder = os.path.join(work, "Заказы")
    os.makedirs(os.path.join(folder, "листы"))
    shutil.copy(os.path.join(work, "card.pdf"), os.path.join(folder, "визитка.pdf"))
    with open(os.path.join(folder, "jobs.csv"), "w", encoding="utf-8") as f:
        f.write("customer,pdf,output,hmargin,vmargin,gap\n"
                "Иванов,визитка.pdf,листы/иванов.pdf,24,24,10\n"
                "Петров,нет.pdf,листы/петров.pdf,24,24,10\n"
                "Сидоров,визитка.pdf,,24,24,10\n")
    status, stdout, stderr = run("--batch", os.path.join(folder, "jobs.csv"), "--impose", "--json")
    rows = [json.loads(line) for line in stdout.splitlines()]
    check("list: a row with a fault gives status 1", status == 1, stderr)
    check("list: three answers", len(rows) == 3, stdout)
    if len(rows) != 3:
        return
    written = os.path.join(folder, "листы", "иванов.pdf")
    checked = subprocess.run(["qpdf", "--check", written], capture_output=True)
    check("list: the first row imposed where its output says",
          rows[0]["impose_output"] == "листы/иванов.pdf" and rows[0]["impose_message"] is None
          and checked.returncode == 0 and rows[0]["width"] == "85" and rows[0]["bleed"] == "3",
          str(rows[0]))
    check("list: a missing job is the row's message",
          rows[1]["impose_output"] is None and "нет.pdf: cannot be read" in rows[1]["impose_message"], str(rows[1]))
    check("list: a row without an output says so",
          rows[2]["impose_message"] == "no output file named", str(rows[2]))
    check("list: nothing else written", os.listdir(os.path.join(folder, "листы")) == ["иванов.pdf"])


def gang_checks(work, card_front, card_back):
    """A gang of cards and postcards, each job's PDF named in the list: one sheet a layout, each
    copy its own job's page (front and back) at the place the answer gives."""
    folder = os.path.join(work, "gang")
    os.makedirs(folder)
    shutil.copy(os.path.join(work, "duplex.pdf"), os.path.join(folder, "card.pdf"))
    postcard = make_job(os.path.join(folder, "postcard.pdf"), trim_w=105, trim_h=148, pages=("P", "Q"))
    post_front = job_bleed_box(render(postcard, os.path.join(folder, "postcard-1")))
    post_back = job_bleed_box(render(postcard, os.path.join(folder, "postcard-2"), 2))
    alone = {"card.pdf": (card_front, card_back), "postcard.pdf": (post_front, post_back)}
    with open(os.path.join(folder, "jobs.csv"), "w", encoding="utf-8") as f:
        f.write("customer,width,height,quantity,pdf\n"
                "Иванов,85,55,400,card.pdf\n"
                "Петров,105,148,150,postcard.pdf\n")
    status, stdout, stderr = run("--gang", "jobs.csv", "--hmargin", "24", "--vmargin", "24",
                                 "--gap", "10", "--impose", "--output", "gang.pdf", "--duplex", "long",
                                 "--json", cwd=folder)
    check("gang: status 0", status == 0, stderr)
    if status != 0:
        return
    gang = json.loads(stdout)["gang"]
    pdfs = [job["columns"]["pdf"] for job in gang["jobs"]]
    check("gang: the jobs' bleed is their PDFs'", all(j["pdf_message"] is None for j in gang["jobs"]),
          str(gang["jobs"]))
    sheet_px = (297 * PX_PER_MM, 420 * PX_PER_MM)
    jobs_seen = set()
    for n, layout in enumerate(gang["layouts"], 1):
        name = f"gang-{n}"
        pdf = os.path.join(folder, name + ".pdf")
        check(f"{name}: the answer names its sheet",
              layout["impose"] == {"output": name + ".pdf", "sides": 2, "marks": layout["impose"]["marks"]}
              and layout["impose_message"] is None, str(layout.get("impose")))
        checked = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
        check(f"{name}: qpdf --check", checked.returncode == 0, checked.stdout + checked.stderr)
        front = render(pdf, os.path.join(folder, name + "-front")).crop(0, 0, *sheet_px)
        back = render(pdf, os.path.join(folder, name + "-back"), 2).crop(0, 0, *sheet_px)
        through = back.mirrored(across=True)
        check(f"{name}: no slug beyond the bleed", slug_pixels(front) == 0 and slug_pixels(back) == 0)
        for i, copy in enumerate(layout["copies"]):
            job_front, job_back = alone[pdfs[copy["job"] - 1]]
            jobs_seen.add(copy["job"])
            way = "turned" if copy["turned"] else "upright"
            same_picture(f"{name}: front {i + 1} of job {copy['job']} ({way})", copy_box(front, copy),
                         job_front.turned(1 if copy["turned"] else 0))
            behind = copy_box(through, copy).mirrored(across=True)
            same_picture(f"{name}: back {i + 1} of job {copy['job']} ({way})", behind,
                         job_back.turned(3 if copy["turned"] else 0))
    check("gang: both jobs on the sheets", jobs_seen == {1, 2}, str(jobs_seen))
    check("gang: a sheet a layout and no other",
          sorted(f for f in os.listdir(folder) if f.startswith("gang") and f.endswith(".pdf"))
          == sorted(f"gang-{n}.pdf" for n in range(1, len(gang["layouts"]) + 1)), str(os.listdir(folder)))

    # A job whose PDF is missing keeps its plan; a layout that holds it gets no sheet, the
    # others do, and the status says a job had a message.
    with open(os.path.join(folder, "missing.csv"), "w", encoding="utf-8") as f:
        f.write("width,height,quantity,bleed,pdf\n85,55,400,3,card.pdf\n105,148,150,3,нет.pdf\n")
    status, stdout, stderr = run("--gang", "missing.csv", "--impose", "--output", "missing.pdf",
                                 "--json", cwd=folder)
    gang = json.loads(stdout)["gang"] if stdout else None
    check("gang without a PDF: status 1, the job's message", status == 1 and gang is not None
          and "нет.pdf: cannot be read" in (gang["jobs"][1]["pdf_message"] or ""), stderr + stdout)
    if gang is None:
        return
    for n, layout in enumerate(gang["layouts"], 1):
        holds = any(c["job"] == 2 for c in layout["copies"])
        written = os.path.exists(os.path.join(folder, f"missing-{n}.pdf"))
        check(f"gang without a PDF: layout {n} has a sheet unless it holds job 2",
              written != holds and (layout["impose"] is None) == holds
              and (holds == ("job 2" in (layout["impose_message"] or ""))), str(layout.get("impose")))


if __name__ == "__main__":
    sys.exit(main())
