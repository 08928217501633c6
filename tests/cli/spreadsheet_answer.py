"""Reads vendaro-calc's answer to tests/cli/fixtures/jobs.csv back as a client would and checks
every cell: from the .xlsx that LibreOffice made of it (openpyxl), or from the CSV itself
(pandas, which guesses the separator).
    spreadsheet_answer.py xlsx ANSWER.xlsx
    spreadsheet_answer.py pandas ANSWER.csv
"""
import sys

HEADER = ["Заказчик", "format", "sheet", "width", "height", "hmargin", "vmargin", "run",
          "Заметка", "portrait", "landscape", "per_sheet", "full_sheets", "on_full_sheets",
          "left_over", "message", "focus"]
ROWS = [
    ["ООО «Ромашка»", "A4", None, 90, 50, 4, 4, 100, "срочно", 10, 12, 12, 8, 96, 4, None, None],
    ["ИП Ёлкин", "a3", None, 90, 50, 4, 4, 1000, "с запятой, внутри", 24, 20, 24, 41, 984, 16,
     None, None],
    ["Петров", "A4", None, 500, 50, 4, 4, 10, None, None, None, None, None, None, None,
     "Не должно равняться нулю (шт. на листе).", None],
]


def check(rows, expected):
    if rows != expected:
        for got, want in zip(rows, expected):
            if got != want:
                print(f"got      {got}\nexpected {want}", file=sys.stderr)
        print(f"{len(rows)} rows, expected {len(expected)}", file=sys.stderr)
        sys.exit(1)


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "xlsx":
        import openpyxl
        sheet = openpyxl.load_workbook(path).active
        check([list(row) for row in sheet.iter_rows(values_only=True)], [HEADER] + ROWS)
    else:
        import pandas
        frame = pandas.read_csv(path, sep=None, engine="python", dtype=str,
                                keep_default_na=False, encoding="utf-8-sig")
        # Texts where texts were written: an empty cell is "", a number its digits.
        as_text = [["" if cell is None else str(cell) for cell in row] for row in ROWS]
        check([list(frame.columns)] + frame.values.tolist(), [HEADER] + as_text)
    print(f"{kind}: every cell right")


if __name__ == "__main__":
    main()
