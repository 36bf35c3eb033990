// What the tests of the results windows share: message boxes answered and
// recorded, the program's end after a file error thrown, and whole files
// written and read.
#pragma once

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include "windows/ui.h"

namespace {

struct ProgrammEnde {
    int code;
};

// Closes every message box that opens and keeps its text, so that no test
// waits on a modal box; the program's end after a file error is thrown.
inline QStringList meldungen;

inline void fangeMeldungen()
{
    auto* schliesser = new QTimer(qApp);
    QObject::connect(schliesser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldungen << box->text();
            box->accept();
        }
    });
    schliesser->start(10);
    kolvara::ui::programmEnde = [](int code) { throw ProgrammEnde{code}; };
}

inline QByteArray leseDatei(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void schreibeDatei(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace
