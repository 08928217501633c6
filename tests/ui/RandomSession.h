#pragma once

// One random-use session on the real windows: random user actions, each checked against a
// model of what the windows must show after it, every message box answered at random.

#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace uitest {

// What the sessions of a run have done together, for the closing summary.
struct Totals {
    qint64 actions = 0;
    qint64 boxes = 0;
    qint64 megabytes = 0;
    qint64 starts = 0;
    qint64 cutShort = 0; // sessions that ended on their share of the time
    QElapsedTimer clock;
    std::vector<quint32> seeds;
};
extern Totals totals;

class Session {
public:
    explicit Session(quint32 seed);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs up to `actions` actions, for at most `budgetMs` (0: no limit); stops at the
    // first failed check.
    void Run(int actions, qint64 budgetMs);

    // The last actions, for the report of a failure.
    void DumpLog() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace uitest
