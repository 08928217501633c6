"""vendaro-calc's answers to job lists, read back as clients read them, every cell checked.
    spreadsheet_answer.py lists DIR
        writes the titled list (a title, a date and empty rows above its header, empty rows
        among its jobs, numbers as spreadsheets write them) in each dialect a spreadsheet saves,
        and prints one line for each: FILE FILTER_OPTIONS (LibreOffice's CSV import options that
        open it)
    spreadsheet_answer.py roundtrip LIST.xlsx ANSWER.xlsx jobs|jobs-plan|titled
        LibreOffice's reading of a list and of its answer, each opened with the list's own
        filter options: the answer lines up with the list row for row (its header beside the
        list's, an empty row beside each row above it and each empty row), repeats every cell
        of the list as LibreOffice read it there, and gives each job its expected answer
    spreadsheet_answer.py pandas ANSWER.csv [plan]
        the answer to tests/cli/fixtures/jobs.csv (planned, to jobs-plan.csv) as pandas reads
        it, guessing the separator
"""
import os
import sys

LIST = object()  # in an expected row: the list's own cell, as the spreadsheet read it

HEADER = ["Заказчик", "format", "sheet", "width", "height", "hmargin", "vmargin", "run",
          "Заметка", "portrait", "landscape", "per_sheet", "full_sheets", "on_full_sheets",
          "left_over", "message", "focus"]
NO_COPY = "Не должно равняться нулю (шт. на листе)."
ROWS = [
    ["ООО «Ромашка»", "A4", None, 90, 50, 4, 4, 100, "срочно", 10, 12, 12, 8, 96, 4, None, None],
    ["ИП Ёлкин", "a3", None, 90, 50, 4, 4, 1000, "с запятой, внутри", 24, 20, 24, 41, 984, 16,
     None, None],
    ["Петров", "A4", None, 500, 50, 4, 4, 10, None, None, None, None, None, None, None, NO_COPY,
     None],
]

# vendaro-calc --plan --batch jobs-plan.csv: the plan's options as columns (an empty cell takes
# the option's value), the plan's columns after the focus.
PLAN_HEADER = ["Заказчик", "format", "sheet", "width", "height", "hmargin", "vmargin", "run",
               "gap", "bleed", "grain", "Заметка", "portrait", "landscape", "per_sheet",
               "full_sheets", "on_full_sheets", "left_over", "message", "focus", "plan_per_sheet",
               "plan_full_sheets", "plan_on_full_sheets", "plan_left_over", "plan_gain",
               "plan_proved", "plan_message"]
NO_PLAN = [None] * 7
PLAN_ROWS = [
    ["ООО «Ромашка»", "A4", None, 90, 50, 4, 4, 100, 2, 1, "any", "срочно", 10, 12, 12, 8, 96, 4,
     None, None, 11, 9, 99, 1, 1, 1, None],
    ["ИП Ёлкин", "a3", None, 90, 50, 4, 4, 1000, 0, 0, "turned", "с запятой, внутри", 24, 20, 24,
     41, 984, 16, None, None, 20, 50, 1000, 0, 0, 1, None],
    ["Петров", "A4", None, 500, 50, 4, 4, 10, 0, 0, "any", None, None, None, None, None, None, None,
     NO_COPY, None] + NO_PLAN,
    ["Сидоров", "A3", None, 90, 50, 4, 4, 100, "2x3", "x", "upright", None, 24, 20, 24, 4, 96, 4,
     None, None] + NO_PLAN[:-1] + ["Неправильный ввод (вылет, мм)."],
]

# The titled list: its cells, and the answer to each of its jobs.
TITLED_LIST = [
    ["Заказы типографии на март", "", "", "", "", ""],
    ["Дата: 03.03.2024", "", "", "", "", ""],
    ["", "", "", "", "", ""],
    ["Заказчик", "format", "width", "height", "run", "Заметка"],
    ["ООО «Ромашка»", "A4", "90", "50", "100", "срочно"],
    ["ИП Ёлкин", "a3", "50,00", "50.0", "1 000", "с запятой, внутри"],
    ["", "", "", "", "", ""],
    ["Петров", "A4", "500", "50", "10", ""],
    ["Сидоров", "A3", "90,5", "50", "12\u00a0345", "«кавычки» и \"двойные\""],
    ["", "", "", "", "", ""],
    ["Кузнецов", "A4", "90", "50", "2 000,00", "№ 5; 7"],
]
L = LIST
TITLED_ROWS = [
    [L, L, None, L, L, 4, 4, L, L, 10, 12, 12, 8, 96, 4, None, None],
    [L, L, None, L, L, 4, 4, L, L, 40, 40, 40, 25, 1000, 0, None, None],
    [L, L, None, L, L, 4, 4, L, L, None, None, None, None, None, None, NO_COPY, None],
    [L, L, None, L, L, 4, 4, L, L, None, None, None, None, None, None,
     "Неправильный ввод (ширина, мм).", "edInWidth"],
    [L, L, None, L, L, 4, 4, L, L, 10, 12, 12, 166, 1992, 8, None, None],
]

# Each dialect of the titled list: file, encoding, separator, line end, first line, and the
# options LibreOffice opens it with (separator, quote, character set, first line, column
# formats, language: Russian, or English for the commas).
DIALECTS = [
    ("titled-cp1251.csv", "cp1251", ";", "\r\n", "", "59,34,34,1,,1049"),
    ("titled-cp1251-sep.csv", "cp1251", ";", "\r\n", "sep=;\r\n", "59,34,34,1,,1049"),
    ("titled-utf8-bom.csv", "utf-8-sig", ";", "\r\n", "", "59,34,76,1,,1049"),
    ("titled-utf8-commas.csv", "utf-8", ",", "\n", "", "44,34,76,1,,1033"),
    ("titled-utf16le.txt", "utf-16", "\t", "\r\n", "", "9,34,65535,1,,1049"),
    ("titled-utf16be.txt", "utf-16-be", "\t", "\r\n", "", "9,34,65535,1,,1049"),
]

JOB_COLUMNS = {"format", "sheet", "width", "height", "hmargin", "vmargin", "run", "gap", "bleed",
               "grain"}


def fail(*lines):
    for line in lines:
        print(line, file=sys.stderr)
    sys.exit(1)


def write_lists(folder):
    for name, encoding, separator, end, first, options in DIALECTS:
        text = first
        for row in TITLED_LIST:
            cells = []
            for cell in row:
                if any(c in cell for c in (separator, '"', "\r", "\n")):
                    cell = '"' + cell.replace('"', '""') + '"'
                cells.append(cell)
            text += separator.join(cells) + end
        data = text.encode(encoding)
        if encoding == "utf-16-be":
            data = b"\xfe\xff" + data
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
        print(name, options)


def read_xlsx(path):
    import openpyxl
    if not os.path.exists(path):
        fail(f"{path}: LibreOffice did not make it")
    rows = [list(row) for row in openpyxl.load_workbook(path).active.iter_rows(values_only=True)]
    return rows


def names_job_column(row):
    return any(isinstance(c, str) and c.strip().lower() in JOB_COLUMNS for c in row)


def empty(row):
    return all(c is None for c in row)


def roundtrip(list_path, answer_path, fixture):
    header, expected = {"jobs": (HEADER, ROWS), "jobs-plan": (PLAN_HEADER, PLAN_ROWS),
                        "titled": (HEADER, TITLED_ROWS)}[fixture]
    listed, answered = read_xlsx(list_path), read_xlsx(answer_path)
    if len(answered) != len(listed):
        fail(f"{len(answered)} rows in the answer beside {len(listed)} of the list",
             *(f"  list {l}\n  answer {a}" for l, a in zip(listed, answered)))
    top = next((i for i, row in enumerate(listed) if names_job_column(row)), None)
    if top is None:
        fail("the list has no header row")
    if answered[top][:len(header)] != header or not empty(answered[top][len(header):]):
        fail(f"header row {top + 1}: {answered[top]}", f"expected {header}")
    list_header = [c.strip() if isinstance(c, str) else c for c in listed[top]]
    job = 0
    for i, (row, answer) in enumerate(zip(listed, answered)):
        if i == top:
            continue
        if i < top and row[0] == "sep=":
            if answer[0] != "sep=":
                fail(f"row {i + 1}: the sep= line is {answer}")
            continue
        if i < top or empty(row):
            if not empty(answer):
                fail(f"row {i + 1}: {answer} beside the list's {row}, expected an empty row")
            continue
        if job == len(expected):
            fail(f"row {i + 1}: a job more than expected: {row}")
        # The expected answer, with the list's cells where it repeats them.
        want = []
        for column, value in zip(header, expected[job]):
            matches = [k for k, name in enumerate(list_header)
                       if isinstance(name, str) and (name == column or
                                                     (column in JOB_COLUMNS and
                                                      name.lower() == column))]
            if value is LIST:
                if not matches:
                    fail(f"{column}: not in the list")
                value = row[matches[0]]
            want.append(value)
        if answer[:len(want)] != want or not empty(answer[len(want):]):
            fail(f"row {i + 1}:", f"  got      {answer}", f"  expected {want}")
        job += 1
    if job != len(expected):
        fail(f"{job} jobs answered, expected {len(expected)}")


def pandas_answer(path, planned):
    import pandas
    header, rows = (PLAN_HEADER, PLAN_ROWS) if planned else (HEADER, ROWS)
    frame = pandas.read_csv(path, sep=None, engine="python", dtype=str, keep_default_na=False,
                            encoding="utf-8-sig")
    # Texts where texts were written: an empty cell is "", a number its digits.
    as_text = [["" if cell is None else str(cell) for cell in row] for row in rows]
    got = [list(frame.columns)] + frame.values.tolist()
    if got != [header] + as_text:
        fail(*(f"got      {g}\nexpected {w}" for g, w in zip(got, [header] + as_text) if g != w),
             f"{len(got)} rows, expected {len(as_text) + 1}")


def main():
    kind = sys.argv[1]
    if kind == "lists":
        write_lists(sys.argv[2])
        return
    if kind == "roundtrip":
        roundtrip(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        pandas_answer(sys.argv[2], sys.argv[3:] == ["plan"])
    print(f"{kind} {' '.join(sys.argv[2:])}: every cell right")


if __name__ == "__main__":
    main()
