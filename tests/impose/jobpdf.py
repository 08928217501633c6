"""Job PDFs for the imposer's tests, made the way a designer's tools make them: PostScript
through Ghostscript's pdfwrite, the TrimBox and BleedBox set by pdfmark, CMYK process colours,
a Separation (spot) colour and a font that pdfwrite embeds.

Each page is drawn so that a test can tell where it lies and which way round: a pale process
background to the bleed box, a slug beyond the bleed box in full magenta (it must never show on
a sheet), a black triangle in the trim's top-left corner pointing up, the spot colour in a band
along the trim's bottom edge, and a word in the embedded font."""

import subprocess

PT_PER_MM = 72 / 25.4


def _page(trim_w, trim_h, bleed, slug, label, background):
    """PostScript for one page, in mm through a scale; boxes in points for pdfmark."""
    b = bleed
    s = slug
    mw = trim_w + 2 * (b + s)
    mh = trim_h + 2 * (b + s)
    tx, ty = b + s, b + s  # the trim's bottom-left corner on the page
    pt = PT_PER_MM

    def box(x0, y0, x1, y1):
        return "[%.4f %.4f %.4f %.4f]" % (x0 * pt, y0 * pt, x1 * pt, y1 * pt)

    c, m, y, k = background
    return f"""
<< /PageSize [{mw * pt:.4f} {mh * pt:.4f}] >> setpagedevice
[ /TrimBox {box(tx, ty, tx + trim_w, ty + trim_h)}
  /BleedBox {box(tx - b, ty - b, tx + trim_w + b, ty + trim_h + b)} /PAGE pdfmark
{pt:.6f} dup scale
% the slug: everything beyond the bleed box
0 1 0 0 setcmykcolor 0 0 {mw} {mh} rectfill
% the background, to the bleed box
{c} {m} {y} {k} setcmykcolor {tx - b} {ty - b} {trim_w + 2 * b} {trim_h + 2 * b} rectfill
% the spot colour: a band along the bottom of the trim
[/Separation (PANTONE 185 C) /DeviceCMYK {{ dup 0 mul exch dup 0.9 mul exch dup 0.8 mul exch 0 mul }}]
setcolorspace 1 setcolor {tx} {ty} {trim_w} {trim_h * 0.2} rectfill
% the top-left triangle, pointing up
0 0 0 1 setcmykcolor newpath {tx + 2} {ty + trim_h - 12} moveto {tx + 12} {ty + trim_h - 12} lineto
{tx + 7} {ty + trim_h - 2} lineto closepath fill
% a word in a font that pdfwrite embeds
/NimbusSans-Bold findfont {trim_h * 0.25} scalefont setfont
0 0 0 1 setcmykcolor {tx + trim_w * 0.3} {ty + trim_h * 0.45} moveto ({label}) show
showpage
"""


def make_job(path, trim_w=85, trim_h=55, bleed=3, slug=5, pages=("F",), workdir=None):
    """Writes a job PDF of len(pages) pages to path; each page shows its label."""
    backgrounds = [(0.25, 0, 0, 0), (0, 0, 0.3, 0)]
    ps = "%!PS-Adobe-3.0\n" + "".join(
        _page(trim_w, trim_h, bleed, slug, label, backgrounds[i % 2]) for i, label in enumerate(pages)
    )
    ps_path = str(path) + ".ps"
    with open(ps_path, "w") as f:
        f.write(ps)
    subprocess.run(
        ["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
         "-dProcessColorModel=/DeviceCMYK", "-sColorConversionStrategy=LeaveColorUnchanged",
         "-dEmbedAllFonts=true", "-dSubsetFonts=true", "-o", str(path), ps_path],
        check=True)
    return path
