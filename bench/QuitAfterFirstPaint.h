#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Ends the message loop once the watched window's first frame has been painted: the
// first paint event is let through, and the turn of the loop after it, when the frame
// is done, reports and quits. It prints "first-paint-seconds S", the seconds since the
// clock time (in nanoseconds) in PARAXIAL_BENCH_LAUNCH_NS, which scripts/bench.sh takes
// just before it starts the program, and under callgrind dumps the instructions run so
// far as "first-paint/1", so neither measure includes the program's ending.
class QuitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                reportFirstFrame();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void reportFirstFrame() {
        CALLGRIND_DUMP_STATS_AT("first-paint/1");
        const char* launch = std::getenv("PARAXIAL_BENCH_LAUNCH_NS");
        if (launch == nullptr) {
            return;
        }
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long long nanoseconds =
            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec - std::atoll(launch);
        std::printf("first-paint-seconds %.4f\n", static_cast<double>(nanoseconds) / 1e9);
        std::fflush(stdout);
    }

    bool quitting_ = false;
};
