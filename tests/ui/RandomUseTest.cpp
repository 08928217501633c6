// Thousands of random user actions on the real windows, with what must always hold
// checked after each one. Every session starts the program afresh from its own seed.
//
//   VENDARO_RANDOM_SEED=<n>      first session seed (default: from the clock)
//   VENDARO_RANDOM_SESSIONS=<n>  number of sessions (seeds n, n+1, ...)
//   VENDARO_RANDOM_ACTIONS=<n>   actions per session
//   VENDARO_RANDOM_SECONDS=<n>   time for all sessions together (0: no limit)
//
// A failure prints the session seed and its last actions; running again with
// VENDARO_RANDOM_SEED=<that seed> VENDARO_RANDOM_SESSIONS=1 replays the session.
// Each session gets an equal share of the time; one that uses it up ends early, with
// the number of actions it ran, so a slow machine shortens the run instead of the
// test timing out. A replay runs the same actions in the same order, as far as it gets.

#include "RandomSession.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QDateTime>

#include <algorithm>

using namespace uitest;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Instrumented = true; // fewer actions keep the instrumented run as short
#else
constexpr bool Instrumented = false;
#endif

constexpr int DefaultSessions = Instrumented ? 5 : 8;
constexpr int DefaultActions = Instrumented ? 500 : 600;
constexpr int DefaultSeconds = 40;
quint32 EnvNumber(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SilenceOffscreenNoise();
        totals.clock.start();
        QGuiApplication::clipboard()->clear();
    }

    void randomSessions_data() {
        QTest::addColumn<quint32>("seed");
        const quint32 clockSeed =
            static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() % 1000000000);
        const quint32 first = EnvNumber("VENDARO_RANDOM_SEED", clockSeed);
        const quint32 sessions = EnvNumber("VENDARO_RANDOM_SESSIONS", DefaultSessions);
        for (quint32 i = 0; i < sessions; ++i)
            QTest::addRow("seed %u", first + i) << first + i;
        sessions_ = sessions;
        sessionsClock_.start();
    }

    void randomSessions() {
        QFETCH(quint32, seed);
        const int actions = static_cast<int>(EnvNumber("VENDARO_RANDOM_ACTIONS", DefaultActions));
        // What the sessions before this one left of the time, shared with those after it.
        const qint64 totalMs = qint64(EnvNumber("VENDARO_RANDOM_SECONDS", DefaultSeconds)) * 1000;
        const qint64 left = std::max<qint64>(1, sessions_ - qint64(totals.seeds.size()));
        const qint64 budgetMs =
            totalMs > 0 ? std::max<qint64>(1, (totalMs - sessionsClock_.elapsed()) / left) : 0;
        qInfo("session seed %u, %d actions (replay: VENDARO_RANDOM_SEED=%u "
              "VENDARO_RANDOM_SESSIONS=1)",
              seed, actions, seed);
        totals.seeds.push_back(seed);
        StartProgram();
        QVERIFY(!QTest::currentTestFailed());
        Session session(seed);
        session.Run(actions, budgetMs);
        if (QTest::currentTestFailed()) {
            qWarning("failed in the session of seed %u", seed);
            session.DumpLog();
        }
        EndProgram();
    }

    void cleanupTestCase() {
        if (totals.seeds.empty())
            return;
        const auto [low, high] = std::minmax_element(totals.seeds.begin(), totals.seeds.end());
        qInfo("%lld actions (%lld message boxes, %lld megabyte pastes, %lld program starts) "
              "in %zu sessions (%lld ended on their share of the time), seeds %u to %u, %.1f s",
              totals.actions, totals.boxes, totals.megabytes, totals.starts, totals.seeds.size(),
              totals.cutShort, *low, *high, static_cast<double>(totals.clock.elapsed()) / 1000.0);
    }

private:
    qint64 sessions_ = 0;
    QElapsedTimer sessionsClock_;
};

VENDARO_UI_TEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
