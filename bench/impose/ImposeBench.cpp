// Imposing with vendaro-calc --impose against a plain rewrite of the same job by qpdf
// (`qpdf JOB.pdf OUT.pdf`), in the same run, interleaved, so that both see the same machine
// load: a 26-up A3 of business cards, a sheet of 5,000 small labels, and a job page of about
// 20 MB of images (CMYK JPEGs). The jobs are made here with libqpdf. Prints, for each, the
// medians of the wall times and their ratio (the goal: at most 2), the peak memory of the
// calculator against the job's size (the goal: within twice the job's size plus the constant
// that the small job shows), and the sheet's size against the job's (the page goes in once).
//
//   build/release/bench/impose/vendaro_impose_bench [--runs N] [--quick]

#include "BenchOptions.h"
#include "Process.h"
#include "Statistics.h"

#include <CLI/CLI.hpp>

#include <qpdf/Pl_DCT.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr double Mm = 72 / 25.4;

struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

ChildRun Run(const std::vector<std::string>& args) {
    static const std::vector<std::string> environment = bench::OwnEnvironment();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = bench::Spawn(args, environment, bench::Output{"/dev/null", false, true});
    const bench::Ended ended = bench::WaitFor(pid);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ended.peakKiB, ended.status};
}

std::string N(double v) {
    return std::to_string(v);
}

// A CMYK JPEG of noise over a gradient: data that compresses as a photograph's does.
std::string Photo(unsigned width, unsigned height, std::uint32_t seed) {
    std::string jpeg;
    Pl_String sink("photo", nullptr, jpeg);
    Pl_DCT dct("photo", &sink, width, height, 4, JCS_CMYK);
    std::vector<unsigned char> row(width * 4);
    std::uint32_t state = seed;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width * 4; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = static_cast<unsigned char>((x / 4 + y) / 16 + (state >> 26));
        }
        dct.write(row.data(), row.size());
    }
    dct.finish();
    return jpeg;
}

// A job of one page, `width` x `height` mm of trim with `bleed` mm beyond: vector art and
// text, and `photos` images of `photoSide` pixels square.
void WriteJob(const fs::path& path, double width, double height, double bleed, int photos,
              unsigned photoSide) {
    QPDF pdf;
    pdf.emptyPDF();
    const double w = (width + 2 * bleed) * Mm;
    const double h = (height + 2 * bleed) * Mm;
    std::string content = "0.1 0.6 0 0 k 0 0 " + N(w) + " " + N(h) + " re f\n";
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    for (int i = 0; i < photos; ++i) {
        QPDFObjectHandle image = pdf.newStream(Photo(photoSide, photoSide, 17u + static_cast<unsigned>(i)));
        image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(photoSide));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(photoSide));
        image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceCMYK"));
        image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        image.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/DCTDecode"));
        const std::string name = "/Im" + std::to_string(i);
        xobjects.replaceKey(name, image);
        const double side = w / photos;
        content += "q " + N(side) + " 0 0 " + N(h / 2) + " " + N(i * side) + " 0 cm " + name + " Do Q\n";
    }
    for (int i = 0; i < 20; ++i)
        content += "0 0 0 1 K 0.5 w " + N(i * w / 20) + " 0 m " + N(w - i * w / 20) + " " + N(h) + " l S\n";
    content += "BT /F1 " + N(h / 6) + " Tf 0 0 0 1 k " + N(w / 10) + " " + N(h * 0.6) + " Td (Vendaro) Tj ET\n";
    QPDFObjectHandle resources = QPDFObjectHandle::parse(
        "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    resources.replaceKey("/XObject", xobjects);
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page >>");
    page.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, w, h}));
    page.replaceKey("/TrimBox", QPDFObjectHandle::newFromRectangle(
                                    {bleed * Mm, bleed * Mm, w - bleed * Mm, h - bleed * Mm}));
    page.replaceKey("/BleedBox", QPDFObjectHandle::newFromRectangle({0, 0, w, h}));
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", pdf.newStream(content));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    QPDFWriter writer(pdf, path.string().c_str());
    writer.write();
}

struct Case {
    std::string Name;
    fs::path Job;
    std::vector<std::string> Plan; // the calculator's options besides the files
};

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    bool quick = false;
    std::string writeJobs;
    CLI::App app{"vendaro-calc --impose against `qpdf JOB.pdf OUT.pdf` on the same jobs"};
    app.add_option("--runs", runs, "Runs of each command (medians)")->check(CLI::PositiveNumber);
    app.add_flag("--quick", quick, "A smaller image job (about 2 MB), for a quick check");
    // The jobs are made in a child of the benchmark's own: a child's peak memory counts the
    // memory of the process it was started from, which must stay small.
    app.add_option("--write-jobs", writeJobs, "(internal) make the jobs in this folder and stop")
        ->group("");
    if (const auto status = bench::ParseOptions(app, argc, argv))
        return *status;
    bench::KillChildrenOnSignals();
    try {
        if (!writeJobs.empty()) {
            const fs::path folder(writeJobs);
            WriteJob(folder / "cards.pdf", 90, 50, 0, 0, 0);
            WriteJob(folder / "label.pdf", 8, 8, 0, 0, 0);
            // Four photographs of 2200 px (about 6 MB each as CMYK JPEG) on a 146 x 101 page.
            WriteJob(folder / "photos.pdf", 140, 95, 3, 4, quick ? 700 : 2200);
            return 0;
        }
        const fs::path work = fs::temp_directory_path() / ("vendaro-impose-bench-" + std::to_string(getpid()));
        fs::create_directories(work);
        std::vector<std::string> writer = {fs::read_symlink("/proc/self/exe").string(), "--write-jobs",
                                           work.string()};
        if (quick)
            writer.push_back("--quick");
        if (Run(writer).status != 0)
            bench::Fail("the jobs could not be made");
        const std::vector<Case> cases = {
            {"26-up A3 of 90 x 50 cards", work / "cards.pdf", {"--format", "A3"}},
            {"5,000 labels of 8 x 8 on 500 x 1000",
             work / "label.pdf",
             {"--sheet", "500x1000", "--hmargin", "2", "--vmargin", "2", "--gap", "2"}},
            {"job page of images, 4-up on A3", work / "photos.pdf", {"--format", "A3"}},
        };
        std::printf("%-38s %9s %9s %7s %9s %9s %9s %9s %6s\n", "job", "impose", "qpdf", "ratio",
                    "job", "sheet", "peak", "above", "/job");
        std::printf("%-38s %9s %9s %7s %9s %9s %9s %9s %6s\n", "", "ms", "ms", "", "KiB", "KiB",
                    "KiB", "KiB", "");
        long constantKiB = 0;
        for (const Case& c : cases) {
            const fs::path sheet = work / "sheet.pdf";
            std::vector<std::string> impose = {VENDARO_CALC_PATH, "--impose", c.Job.string(),
                                               "--output", sheet.string()};
            impose.insert(impose.end(), c.Plan.begin(), c.Plan.end());
            const std::vector<std::string> rewrite = {"qpdf", c.Job.string(), (work / "plain.pdf").string()};
            std::vector<double> ours, theirs;
            long peak = 0;
            for (int i = 0; i < runs; ++i) {
                const ChildRun a = Run(impose);
                const ChildRun b = Run(rewrite);
                if (a.status != 0 || b.status != 0)
                    bench::Fail(c.Name + ": a run failed (vendaro-calc " + std::to_string(a.status) +
                                ", qpdf " + std::to_string(b.status) + ")");
                ours.push_back(a.seconds * 1000);
                theirs.push_back(b.seconds * 1000);
                peak = std::max(peak, a.peakKiB);
            }
            // The smallest job's peak is what the calculator takes whatever the job.
            if (constantKiB == 0)
                constantKiB = peak;
            const double jobKiB = static_cast<double>(fs::file_size(c.Job)) / 1024;
            const double sheetKiB = static_cast<double>(fs::file_size(sheet)) / 1024;
            // Per byte of the job only where the job is large enough for it to mean something.
            const long above = peak - constantKiB;
            const std::string perJob =
                jobKiB >= 1024 ? std::to_string(static_cast<double>(above) / jobKiB).substr(0, 4) : "-";
            std::printf("%-38s %9.1f %9.1f %7.2f %9.0f %9.0f %9ld %9ld %6s\n", c.Name.c_str(),
                        bench::Median(ours), bench::Median(theirs),
                        bench::Median(ours) / bench::Median(theirs), jobKiB, sheetKiB, peak, above,
                        perJob.c_str());
        }
        std::printf("ratio: the medians, impose / qpdf (goal <= 2); above: the calculator's peak "
                    "memory above the\nsmallest job's, and /job that per byte of the job (goal <= 2)\n");
        fs::remove_all(work);
    } catch (const std::exception& error) {
        bench::KillChildren();
        std::fprintf(stderr, "vendaro_impose_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
