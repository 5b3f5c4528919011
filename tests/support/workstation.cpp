/*
 * Runs this test program again as a child process for one worker test, then waits on its exit or
 * on a file it creates. The QProcess from start() goes to finished() or expectFinished() for the
 * result.
 */
#include "support/workstation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace workstation {

std::unique_ptr<QProcess> start(const QString &workerTest, const Job &job) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto &[name, value] : job) env.insert(name, value);
  // Set after the job's variables, so a platform named in the job is overridden.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p->setProcessEnvironment(env);
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->start(QCoreApplication::applicationFilePath(),
           {"--gtest_filter=" + workerTest, "--gtest_also_run_disabled_tests"});
  EXPECT_TRUE(p->waitForStarted(10000)) << workerTest.toStdString();
  return p;
}

bool finished(QProcess &p, int ms) {
  // waitForFinished() returns false for a process that has already ended, so the state is checked
  // first.
  return p.state() == QProcess::NotRunning || p.waitForFinished(ms);
}

void expectFinished(QProcess &p, int ms) {
  ASSERT_TRUE(finished(p, ms));
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

bool waitForFile(const QString &path, int ms) {
  QElapsedTimer t;
  t.start();
  while (!QFile::exists(path)) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(5);
  }
  return true;
}

} // namespace workstation
