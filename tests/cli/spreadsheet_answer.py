"""Reads vendaro-calc's answer to tests/cli/fixtures/jobs.csv (or, planned, to jobs-plan.csv)
back as a client would and checks every cell: from the .xlsx that LibreOffice made of it
(openpyxl), or from the CSV itself (pandas, which guesses the separator).
    spreadsheet_answer.py xlsx ANSWER.xlsx [plan]
    spreadsheet_answer.py pandas ANSWER.csv [plan]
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
     "Не должно равняться нулю (шт. на листе).", None] + NO_PLAN,
    ["Сидоров", "A3", None, 90, 50, 4, 4, 100, "2x3", "x", "upright", None, 24, 20, 24, 4, 96, 4,
     None, None] + NO_PLAN[:-1] + ["Неправильный ввод (вылет, мм)."],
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
    planned = sys.argv[3:] == ["plan"]
    header, rows = (PLAN_HEADER, PLAN_ROWS) if planned else (HEADER, ROWS)
    if kind == "xlsx":
        import openpyxl
        sheet = openpyxl.load_workbook(path).active
        check([list(row) for row in sheet.iter_rows(values_only=True)], [header] + rows)
    else:
        import pandas
        frame = pandas.read_csv(path, sep=None, engine="python", dtype=str,
                                keep_default_na=False, encoding="utf-8-sig")
        # Texts where texts were written: an empty cell is "", a number its digits.
        as_text = [["" if cell is None else str(cell) for cell in row] for row in rows]
        check([list(frame.columns)] + frame.values.tolist(), [header] + as_text)
    print(f"{kind}{' (planned)' if planned else ''}: every cell right")


if __name__ == "__main__":
    main()
