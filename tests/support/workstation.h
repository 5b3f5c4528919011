#pragma once
// Another workstation on the same shop, as a process of its own: this test program started once
// more to run one worker test (a DISABLED_ test that reads its job from its environment and skips
// without one), on the offscreen platform, its output and errors kept to show on a failure.
#include <QProcess>
#include <QString>
#include <atomic>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace workstation {

// The variables of the worker's job, added to this process's environment.
using Job = std::vector<std::pair<QString, QString>>;

// Starts the worker test (a failure when it does not start within 10 s).
std::unique_ptr<QProcess> start(const QString &workerTest, const Job &job);

// True once the workstation has ended, within ms; also when it ended before the call (while the
// window under test ran its events).
bool finished(QProcess &p, int ms = 60000);

// Waits for the workstation's end and expects it to end well, its output shown otherwise.
void expectFinished(QProcess &p, int ms = 60000);

// True once the file exists (the workstation's signal that it is in the middle of its work), within ms.
bool waitForFile(const QString &path, int ms = 30000);

// Runs work(0) and work(1) at once on two threads of this process, as two workstations with
// connections of their own; an exception in either is a test failure and counts in errors.
template <class Work> void runTwoAtOnce(const Work &work, std::atomic<int> &errors) {
  auto guarded = [&](int id) {
    try {
      work(id);
    } catch (const std::exception &e) {
      ADD_FAILURE() << e.what();
      ++errors;
    }
  };
  std::thread a(guarded, 0), b(guarded, 1);
  a.join();
  b.join();
}

} // namespace workstation
