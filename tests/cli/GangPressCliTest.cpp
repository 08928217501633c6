// vendaro-calc --gang with the press and the paper, in process: a priced stock (each sheet's
// cost, the cheapest of those that take the list, none where none does), spoilage and
// make-ready a layout, a margin at each edge, and each layout's cut program checked against
// its own copies.

#include "InProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using nlohmann::json;

const std::string Jobs = "customer,width,height,quantity,bleed,overs\n"
                         "Ромашка,90,50,500,2,5%\n"
                         "Лютик,90,50,750,2,\n"
                         "Лютик,85,55,400,2,\n"
                         "Василёк,148,210,600,3,2%\n"
                         "Василёк,105,148,900,2,\n";

std::vector<std::string> Args(std::vector<std::string> args) {
    std::vector<std::string> all = {"--gang", "-", "--gap", "2"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

json Answer(std::vector<std::string> args, int status = 0, const std::string& list = Jobs) {
    args.push_back("--json");
    const CalcRun run = Calc(Args(args), list);
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out);
}

// The sheets a layout prints: its sheets, the spoilage of them rounded up, the make-ready.
long ToPrint(long sheets, double spoilage, long makeready) {
    return sheets + static_cast<long>(std::ceil(static_cast<double>(sheets) * spoilage / 100 - 1e-9)) + makeready;
}

// ---- --stock ------------------------------------------------------------------------------

// A5 is the cheapest sheet but cannot hold the flyer with its bleed: it is answered, and left
// out of the choice.
const std::string Stock = "name;width;height;price;parent\n"
                          "SRA3;320;450;12,50;\n"
                          "SRA3 из SRA1;320;450;9,99;SRA1\n"
                          "A3;297;420;8,00;\n"
                          "A5;148;210;0,50;\n";

TEST(GangStock, TheCheapestSheetThatTakesEveryJob) {
    clitest::TempFolder folder("gang-stock");
    const std::string stock = folder.Write("stock.csv", Stock);
    const json answer = Answer({"--stock", stock, "--hmargin", "10", "--vmargin", "10",
                                "--layout-cost", "150", "--spoilage", "2%", "--makeready", "15"});
    const json& sheets = answer.at("stock");
    ASSERT_EQ(sheets.size(), 4u);
    const std::vector<double> prices = {12.5, 9.99, 8, 0.5};
    std::size_t cheapest = sheets.size();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(sheets[i].at("stock").get<std::string>());
        EXPECT_TRUE(sheets[i].at("takes_every_job").get<bool>());
        EXPECT_EQ(sheets[i].at("price"), prices[i]);
        EXPECT_NEAR(sheets[i].at("cost").get<double>(),
                    sheets[i].at("sheets_to_print").get<double>() * prices[i] +
                        150 * sheets[i].at("layout_count").get<double>(),
                    0.005);
        if (cheapest == sheets.size() ||
            sheets[i].at("cost").get<double>() < sheets[cheapest].at("cost").get<double>())
            cheapest = i;
    }
    EXPECT_FALSE(sheets[3].at("takes_every_job").get<bool>());
    EXPECT_LT(sheets[3].at("cost").get<double>(), sheets[cheapest].at("cost").get<double>());
    EXPECT_EQ(answer.at("cheapest"), cheapest);

    // The answer in full is the cheapest's, its layouts' sheets to print adding up.
    const json& gang = answer.at("gang");
    EXPECT_EQ(gang.at("stock"), sheets[cheapest].at("stock"));
    EXPECT_EQ(gang.at("cost"), sheets[cheapest].at("cost"));
    long printed = 0;
    for (const json& layout : gang.at("layouts")) {
        EXPECT_EQ(layout.at("sheets_to_print"), ToPrint(layout.at("sheets"), 2, 15));
        printed += layout.at("sheets_to_print").get<long>();
    }
    EXPECT_EQ(gang.at("sheets_to_print"), printed);
    // The parent's sheets are of the sheets to print.
    const json& parent = sheets[1].at("parent");
    const long perParent = parent.at("per_parent");
    EXPECT_EQ(perParent, 4);
    EXPECT_EQ(parent.at("parent_sheets"),
              (sheets[1].at("sheets_to_print").get<long>() + perParent - 1) / perParent);

    // The text: each sheet's totals, the job A5 leaves out, the cheapest named.
    std::vector<std::string> args = Args({"--stock", stock, "--hmargin", "10", "--vmargin", "10",
                                          "--layout-cost", "150", "--spoilage", "2%",
                                          "--makeready", "15"});
    const CalcRun text = Calc(args, Jobs);
    EXPECT_EQ(text.status, 0) << text.err;
    ASSERT_NE(text.out.find("Лист: A5 (148x210)\n"), std::string::npos) << text.out;
    const std::size_t a5 = text.out.find("Лист: A5 (148x210)\n");
    const std::size_t leftOut = text.out.find("\nЗаказ 4: ", a5);
    EXPECT_LT(leftOut, text.out.find("Дешевле всего: ")) << text.out;
    const json& chosen = sheets[cheapest];
    EXPECT_NE(text.out.find("Дешевле всего: " + chosen.at("stock").get<std::string>() + " (" +
                            std::to_string(chosen.at("width").get<int>()) + "x" +
                            std::to_string(chosen.at("height").get<int>()) + ")\nЛистов всего: "),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Стоимость бумаги и раскладок: "), std::string::npos);
}

TEST(GangStock, NoSheetThatTakesEveryJobIsAMessage) {
    clitest::TempFolder folder("gang-stock");
    const std::string stock = folder.Write("stock.csv", "name,price\nA5,\"0,50\"\nA6,\"0,25\"\n");
    const json answer = Answer({"--stock", stock}, 1);
    EXPECT_TRUE(answer.at("gang").is_null());
    EXPECT_TRUE(answer.at("cheapest").is_null());
    ASSERT_EQ(answer.at("stock").size(), 2u);
    EXPECT_FALSE(answer.at("stock")[0].at("takes_every_job").get<bool>());

    const CalcRun text = Calc(Args({"--stock", stock}), Jobs);
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("Ни один лист из запаса не берёт все заказы.\n"), std::string::npos)
        << text.out;
    // No plan, so no picture is written.
    const CalcRun drawn =
        Calc(Args({"--stock", stock, "--svg", (folder / "gang.svg").string()}), Jobs);
    EXPECT_EQ(drawn.status, 1);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"stock.csv"});
}

// ---- --spoilage and --makeready ---------------------------------------------------------

struct Losses {
    const char* name;
    std::string spoilage;
    double percent;
    long makeready;
};

class GangLosses : public ::testing::TestWithParam<Losses> {};

TEST_P(GangLosses, EachLayoutPrintsItsOwn) {
    const Losses& c = GetParam();
    const json gang = Answer({"--sheet", "SRA3", "--layout-cost", "5", "--spoilage", c.spoilage,
                              "--makeready", std::to_string(c.makeready)})
                          .at("gang");
    long printed = 0;
    for (const json& layout : gang.at("layouts")) {
        EXPECT_EQ(layout.at("sheets_to_print"),
                  ToPrint(layout.at("sheets"), c.percent, c.makeready));
        printed += layout.at("sheets_to_print").get<long>();
    }
    EXPECT_EQ(gang.at("sheets_to_print"), printed);
    EXPECT_DOUBLE_EQ(gang.at("cost").get<double>(),
                     static_cast<double>(printed) + 5 * gang.at("layout_count").get<double>());
}

INSTANTIATE_TEST_SUITE_P(Cases, GangLosses,
                         ::testing::Values(Losses{"Spoilage", "3%", 3, 0},
                                           Losses{"MakeReady", "0%", 0, 25},
                                           Losses{"Both", "2,5%", 2.5, 10}),
                         [](const auto& test) { return std::string(test.param.name); });

// Make-ready sheets weigh a layout as its cost does: many of them leave fewer layouts, and
// the plan costs no more than the one planned without them would with them.
TEST(GangLosses, MakeReadyLeavesFewerLayouts) {
    const json free = Answer({"--sheet", "SRA3"}).at("gang");
    const json ready = Answer({"--sheet", "SRA3", "--makeready", "120"}).at("gang");
    ASSERT_GT(free.at("layout_count").get<int>(), 1);
    EXPECT_LT(ready.at("layout_count").get<int>(), free.at("layout_count").get<int>());
    long freeWithLosses = 0;
    for (const json& layout : free.at("layouts"))
        freeWithLosses += ToPrint(layout.at("sheets"), 0, 120);
    EXPECT_LE(ready.at("sheets_to_print").get<long>(), freeWithLosses);
    // Without losses the answer has no sheets to print.
    EXPECT_FALSE(free.contains("sheets_to_print"));
    EXPECT_FALSE(free.at("layouts")[0].contains("sheets_to_print"));
}

// ---- --parent ----------------------------------------------------------------------------

// A job's grain is said of the parent as it stands: where the press sheets lie turned on it,
// the job's copies turn with them.
struct ParentCase {
    const char* name;
    std::vector<std::string> args;
    bool sheetsTurned;
    bool cardsTurned;  // the cards, upright on the parent
    bool flyersTurned; // the flyers, of --grain
};

class GangParent : public ::testing::TestWithParam<ParentCase> {};

TEST_P(GangParent, TheGrainTurnsWithThePressSheet) {
    const ParentCase& c = GetParam();
    std::vector<std::string> args = {"--sheet", "SRA3"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const json gang =
        Answer(args, 0, "width,height,quantity,grain\n90,50,500,upright\n148,210,300,\n").at("gang");
    EXPECT_EQ(gang.at("parent").at("turned"), c.sheetsTurned);
    for (const json& layout : gang.at("layouts"))
        for (const json& copy : layout.at("copies"))
            EXPECT_EQ(copy.at("turned"), copy.at("job") == 1 ? c.cardsTurned : c.flyersTurned)
                << copy;
    const long perParent = gang.at("parent").at("per_parent");
    EXPECT_EQ(gang.at("parent").at("parent_sheets"),
              (gang.at("sheets").get<long>() + perParent - 1) / perParent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GangParent,
    ::testing::Values(
        // SRA2 takes two SRA3 lying turned.
        ParentCase{"TurnedOnTheParent", {"--parent", "SRA2", "--grain", "turned"}, true, true,
                   false},
        ParentCase{"AsTheParentStands", {"--parent", "320x900", "--grain", "upright"}, false,
                   false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- --margins and --cuts ----------------------------------------------------------------

// Each stroke straight and on the sheet, none through a copy, and each edge of every copy on a
// stroke: the cutter takes every copy out by its trim.
void CheckCuts(const json& layout, double width, double height) {
    const json& cuts = layout.at("cuts");
    ASSERT_TRUE(cuts.is_array());
    EXPECT_EQ(layout.at("cut_count"), cuts.size());
    EXPECT_FALSE(layout.at("cuts_proved").get<bool>());
    struct Line {
        double x1, y1, x2, y2;
    };
    std::vector<Line> strokes;
    for (const json& cut : cuts) {
        const Line s{cut["from"][0], cut["from"][1], cut["to"][0], cut["to"][1]};
        EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2) << cut;
        for (const double x : {s.x1, s.x2})
            EXPECT_TRUE(x >= 0 && x <= width) << cut;
        for (const double y : {s.y1, s.y2})
            EXPECT_TRUE(y >= 0 && y <= height) << cut;
        strokes.push_back({std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                           std::max(s.y1, s.y2)});
    }
    const auto onStroke = [&](double x1, double y1, double x2, double y2) {
        for (const Line& s : strokes)
            if ((x1 == x2 && s.x1 == s.x2 && s.x1 == x1 && s.y1 <= y1 && s.y2 >= y2) ||
                (y1 == y2 && s.y1 == s.y2 && s.y1 == y1 && s.x1 <= x1 && s.x2 >= x2))
                return true;
        return false;
    };
    for (const json& copy : layout.at("copies")) {
        const double x = copy["x"], y = copy["y"], w = copy["width"], h = copy["height"];
        for (const Line& s : strokes) {
            const bool through = s.x1 == s.x2 ? s.x1 > x && s.x1 < x + w && s.y1 < y + h && s.y2 > y
                                              : s.y1 > y && s.y1 < y + h && s.x1 < x + w && s.x2 > x;
            EXPECT_FALSE(through) << copy << " cut by " << s.x1 << "," << s.y1 << " " << s.x2
                                  << "," << s.y2;
        }
        EXPECT_TRUE(onStroke(x, y, x + w, y) && onStroke(x, y + h, x + w, y + h) &&
                    onStroke(x, y, x, y + h) && onStroke(x + w, y, x + w, y + h))
            << copy;
    }
}

// A margin at each edge: the gang of the usable area they leave, the same as with the margins'
// sums centred, moved to start at the left and top margins; and its cut programs sound there.
TEST(GangMargins, EachEdgeItsOwnAndTheCutsWithThem) {
    const json edges = Answer({"--sheet", "SRA3", "--margins", "12,3,20,5", "--cuts"}).at("gang");
    const json centred = Answer({"--sheet", "SRA3", "--hmargin", "8", "--vmargin", "32"}).at("gang");
    ASSERT_EQ(edges.at("layouts").size(), centred.at("layouts").size());
    EXPECT_EQ(edges.at("sheets"), centred.at("sheets"));
    for (std::size_t l = 0; l < edges.at("layouts").size(); ++l) {
        SCOPED_TRACE("layout " + std::to_string(l + 1));
        const json& layout = edges.at("layouts")[l];
        const json& copies = layout.at("copies");
        const json& others = centred.at("layouts")[l].at("copies");
        ASSERT_EQ(copies.size(), others.size());
        for (std::size_t c = 0; c < copies.size(); ++c) {
            EXPECT_EQ(copies[c]["x"].get<double>(), others[c]["x"].get<double>() + 1);
            EXPECT_EQ(copies[c]["y"].get<double>(), others[c]["y"].get<double>() - 4);
            const double bleed = copies[c]["job"] == 4 ? 3 : 2;
            EXPECT_GE(copies[c]["x"].get<double>() - bleed, 5);
            EXPECT_GE(copies[c]["y"].get<double>() - bleed, 12);
            EXPECT_LE(copies[c]["x"].get<double>() + copies[c]["width"].get<double>() + bleed, 317);
            EXPECT_LE(copies[c]["y"].get<double>() + copies[c]["height"].get<double>() + bleed, 430);
        }
        CheckCuts(layout, 320, 450);
    }
}

TEST(GangCuts, EachLayoutsProgramInTheText) {
    const json gang = Answer({"--sheet", "SRA3", "--hmargin", "10", "--vmargin", "10", "--cuts",
                              "--layout-cost", "10"})
                          .at("gang");
    for (const json& layout : gang.at("layouts"))
        CheckCuts(layout, 320, 450);
    const CalcRun text =
        Calc(Args({"--sheet", "SRA3", "--hmargin", "10", "--vmargin", "10", "--cuts",
                   "--layout-cost", "10"}),
             Jobs);
    ASSERT_EQ(text.status, 0) << text.err;
    std::size_t at = 0;
    for (std::size_t l = 0; l < gang.at("layouts").size(); ++l) {
        at = text.out.find("Раскладка " + std::to_string(l + 1) + ", ", at);
        ASSERT_NE(at, std::string::npos) << text.out;
        const std::string count =
            "  Резов по плану: " + std::to_string(gang.at("layouts")[l].at("cut_count").get<long>());
        at = text.out.find(count + "\n  Рез 1: ", at);
        EXPECT_NE(at, std::string::npos) << count << "\n" << text.out;
    }
    // Without --cuts there is no program.
    const json plain = Answer({"--sheet", "SRA3"}).at("gang");
    EXPECT_FALSE(plain.at("layouts")[0].contains("cuts"));
}

} // namespace
