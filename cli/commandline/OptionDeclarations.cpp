/*
 * Describes the whole command line to CLI11 and words the help. DeclareOptions first puts the
 * window's defaults into the texts, then binds each option to a field of OptionTexts, so that
 * parsing fills those fields directly and an option left out keeps its default. Nearly all values
 * stay plain text here; reading and checking them comes after the parse. Beside most texts the
 * option's pointer is kept, since only its count tells a value that was given from a default.
 * HelpText adds hand-broken paragraphs to what CLI11 generates from the same declarations.
 */
#include "CommandLine.h"

#include "LayoutState.h"
#include "NameList.h"
#include "ProgramName.h"

#include <CLI/CLI.hpp>

namespace vendaro::cli {

// Takes the names from the PaperFormats table, so the help of --format follows the table when a
// format is added or renamed.
std::string FormatNames() {
    return NameList(PaperFormats, FormatName);
}

// CLI11 keeps references to the fields of texts, so texts must stay in place, neither moved nor
// destroyed, until the parse is over. The option pointers stored in it belong to app and are valid
// only as long as app lives.
void DeclareOptions(CLI::App& app, OptionTexts& texts) {
    // The defaults go in before the parse, because CLI11 leaves a bound variable alone when its
    // option is absent. Set after it, they would overwrite what the user gave.
    LayoutState defaults;
    ResetInputs(defaults);
    texts.Request.Width = defaults.edInWidth;
    texts.Request.Height = defaults.edInHeigth;
    texts.Request.HorizField = defaults.edInHorizField;
    texts.Request.VertField = defaults.edInVertField;
    texts.Request.Tiraj = defaults.edInTiraj;
    // The default format is held as an index into PaperFormats, and the text takes the name found
    // there. The index is not checked here, so ResetInputs must leave one that lies inside the
    // table.
    texts.Format = FormatName(PaperFormats[static_cast<std::size_t>(defaults.cbInFormat)]);

    app.name(std::string(ProgramName));
    app.description("Counts how many copies of a layout fit on a sheet, upright and turned,\nand "
                    "how many full sheets a print run takes.");
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.add_flag("--version", texts.Version, "Print the version and exit");
    // Format already holds a default name, so the text cannot show whether --format was given;
    // FormatOption->count() can.
    texts.FormatOption = app.add_option("--format", texts.Format,
                                        "Paper format: " + FormatNames() + " or a list index")
                             ->type_name("F");
    texts.SheetOption =
        app.add_option("--sheet", texts.Sheet, "Any sheet instead: W across, H down, mm (320x450)")
            ->type_name("WxH");
    // Bound as text, so the parser itself refuses no number: "--width abc" gets through the parse
    // and is judged later by the rules of the window's input box.
    texts.WidthOption =
        app.add_option("--width", texts.Request.Width, "Layout width, mm")->type_name("TEXT");
    texts.HeightOption =
        app.add_option("--height", texts.Request.Height, "Layout height, mm")->type_name("TEXT");
    // When --margins is given, ReadPressOptions writes the sum of left and right over this field,
    // and the sum of top and bottom over that of --vmargin. That is why it needs to know whether
    // either option was given.
    texts.HmarginOption =
        app.add_option("--hmargin", texts.Request.HorizField, "Horizontal margin, mm")
            ->type_name("TEXT");
    texts.VmarginOption =
        app.add_option("--vmargin", texts.Request.VertField, "Vertical margin, mm")
            ->type_name("TEXT");
    texts.RunOption =
        app.add_option("--run", texts.Request.Tiraj, "Print run, copies")->type_name("TEXT");
    texts.BatchOption = app.add_option("--batch", texts.Batch,
                                       "Calculate every job of a CSV list (- for standard input)")
                            ->type_name("FILE");
    // type_name only words the placeholder in the help and restricts nothing, so a value other
    // than these three still passes the parse. The same holds for the other options that list
    // their choices this way.
    texts.DelimiterOption =
        app.add_option("--delimiter", texts.Delimiter,
                       "Split the job list's cells at this, whatever the list shows")
            ->type_name(",|;|tab");
    texts.EncodingOption = app.add_option("--encoding", texts.Encoding,
                                          "Read the job list in this encoding, whatever "
                                          "it looks like")
                               ->type_name("utf-8|utf-16|cp1251");
    texts.StrictOption =
        app.add_flag("--strict", texts.Strict, "Refuse a job list with a column of another name");
    // No option pointer is kept: the flag is false unless given, so the bool in the request says
    // all there is to know.
    app.add_flag("--json", texts.Request.Json,
                 "Answer with JSON (one object a line for a job list)");
    texts.PlanOption = app.add_flag(
        "--plan", texts.Plan, "Plan the sheet too: the most copies that guillotine cuts give it");
    texts.GapOption = app.add_option("--gap", texts.Gap,
                                     "Gap between copies, mm: G both ways, or H across by V down")
                          ->type_name("G|HxV");
    texts.BleedOption =
        app.add_option("--bleed", texts.Bleed, "Bleed, mm: each copy grows by B on every side")
            ->type_name("B");
    texts.GrainOption =
        app.add_option("--grain", texts.Grain, "The way round copies may lie on paper with a grain")
            ->type_name("any|upright|turned");
    texts.SheetsOption =
        app.add_option("--sheets", texts.Sheets,
                       "Plan on each of these sheets (formats and WxH) and mark the best")
            ->type_name("LIST");
    texts.SvgOption =
        app.add_option("--svg", texts.Svg, "Write a picture of the planned sheet to FILE (SVG)")
            ->type_name("FILE");
    texts.CutsOption = app.add_flag(
        "--cuts", texts.Cuts, "Give the cut program: the guillotine's strokes, in order, fewest");
    // With expected(0, 1) the file name may be left out. A bare --impose still counts as given, so
    // ImposeOption->count() is what tells it from an absent option. A following word that is not
    // an option is taken as its value.
    texts.ImposeOption =
        app.add_option("--impose", texts.Impose,
                       "Impose this job PDF on the planned sheet (a job list: its default)")
            ->type_name("JOB.pdf")
            ->expected(0, 1);
    texts.OutputOption =
        app.add_option("--output", texts.Output, "Write the imposed press sheet to FILE (PDF)")
            ->type_name("FILE");
    texts.MarksOption =
        app.add_option("--marks", texts.Marks, "Crop marks on the imposed sheet, or none")
            ->type_name("crop|none");
    texts.DuplexOption =
        app.add_option("--duplex", texts.Duplex,
                       "Impose page 2 as the back, the sheet turned over its long or short edge")
            ->type_name("long|short");
    // Called in the middle because the help lists options in the order of their declaration: the
    // press options appear between --duplex and --gang. The call also sets the option pointers in
    // texts.Press, which PlanAskedBy and ReadPressOptions follow without a null check.
    AddPressOptions(app, texts.Press);
    texts.GangOption =
        app.add_option("--gang", texts.Gang,
                       "Plan the jobs of a CSV list together on common sheets (- for standard "
                       "input)")
            ->type_name("FILE");
    texts.LayoutCostOption =
        app.add_option("--layout-cost", texts.LayoutCost,
                       "What one more layout of a gang costs: in sheets, or with --stock money")
            ->type_name("N");
}

// Call it after DeclareOptions, as app.help() lists only what has been declared by then. The text
// below is written by hand and its lines are broken by hand with \n, so a change to an option, a
// column or an exit status has to be carried over here too.
std::string HelpText(const CLI::App& app) {
    return app.help() +
           "\nEach TEXT, and each side of a sheet, is read as the main window's input box would "
           "read it;\nevery option left out takes the window's default. A job list is CSV "
           "with a header row\nnaming any of the columns format, sheet, width, height, hmargin, "
           "vmargin, run; a column\nleft out takes the value of its option, and other columns "
           "are repeated in the answer.\nCells are split at , ; or tab, as the header line "
           "shows (or a first line sep=X); the\nlist is UTF-8, UTF-16 with a byte-order mark, "
           "or CP1251. Answers: one CSV row per job,\nwith the list's separator and line ends, "
           "or one JSON object a line with --json.\n"
           "With --plan the answer also gives the plan: the most copies that a guillotine "
           "layout\nputs on the sheet, upright and turned block by block, with --gap, --bleed "
           "and --grain;\na job list gets the columns gap, bleed, grain and the plan's "
           "results. Each of --gap,\n--bleed, --grain, --sheets and --svg asks for the plan "
           "by itself, and so do the press's\n--parent, --spoilage, --makeready and --stock, "
           "which add the sheets to print, the\nparent sheets and the paper's cost. A sheet may "
           "be named: A0-A6, B0-B6, SRA0-SRA4,\nRA0-RA4, Letter, Legal, Tabloid. --cuts adds "
           "the cut program and asks for the plan by\nitself; with it or --svg the plan is the "
           "one of the most copies that the guillotine\ncuts with the fewest strokes.\n"
           "--impose JOB.pdf --output SHEET.pdf writes the press sheet: page 1 of the job at "
           "every\n"
           "planned copy (its size and bleed the job's own unless given), with crop marks, and "
           "with\n"
           "--duplex its page 2 behind as the back; a job list takes the columns pdf and output.\n"
           "--gang plans every job of a list (columns width, height, quantity, and optionally\n"
           "bleed, grain, overs, pdf) together on common sheets: the layouts, each job's copies,\n"
           "the sheets and a proved lower bound; --layout-cost weighs each layout in sheets, or\n"
           "in money with a priced --stock; --cuts, --svg and --impose give each layout's.\n"
           "Exit status: 0 results, 1 a message (for a job list: any job had one), 2 a usage "
           "error\nor a malformed job list or job PDF, 3 writing the answer to standard output "
           "failed (or "
           "the\npicture of --svg, or the sheet of --impose).\n";
}

} // namespace vendaro::cli
