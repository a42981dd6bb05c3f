// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time per answered question through the drill window: the answer typed key
// by key, Enter, then Enter again for the next question. The baseline is the
// same keys sent to a bare line edit, in blocks taken by turns.
#include "core/sessio.h"
#include "forms/taula.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

constexpr int Preguntes = 10'000;
constexpr int Bloc = 1'000;
constexpr int Escalfament = 100;

// "6 x 7" gives "42".
QString Resposta(const QString& enunciat)
{
    const QStringList factors = enunciat.split(QStringLiteral(" x "));
    return QString::number(factors.at(0).toInt() * factors.at(1).toInt());
}

// Types the answer, presses Enter, then Enter again on whatever has the focus
// then; lets the window repaint.
void Respon(QWidget& finestra, QLineEdit& camp, const QString& resposta)
{
    QTest::keyClicks(&camp, resposta);
    QTest::keyClick(&camp, Qt::Key_Return);
    QTest::keyClick(finestra.focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

void Mostra(QWidget& finestra)
{
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra))
        qFatal("a window did not come on screen");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Left unseeded, so that every run asks the same questions.
    xifrolet::Sessio sessio(std::make_unique<xifrolet::AtzarDelRellotge>());
    const xifrolet::Dades& dades = sessio.dades();
    xifrolet::TForm1 form(sessio);
    QLineEdit& resultat = *form.findChild<QLineEdit*>(QStringLiteral("EResultat"));
    const QLabel& enunciat = *form.findChild<QLabel*>(QStringLiteral("LbEnunciat"));
    Mostra(form);

    QWidget nua;
    QLineEdit camp(&nua);
    QObject::connect(&camp, &QLineEdit::returnPressed, &camp, &QLineEdit::clear);
    Mostra(nua);

    std::vector<QString> respostes;
    auto responPrograma = [&](int vegades) {
        for (int i = 0; i < vegades; ++i) {
            respostes.push_back(Resposta(enunciat.text()));
            Respon(form, resultat, respostes.back());
        }
    };
    auto responNua = [&](int vegades) {
        const std::size_t primera = respostes.size() - vegades;
        for (std::size_t i = primera; i < respostes.size(); ++i)
            Respon(nua, camp, respostes[i]);
    };
    responPrograma(Escalfament);
    responNua(Escalfament);

    QElapsedTimer rellotge;
    qint64 programaNs = 0, nuaNs = 0;
    for (int fetes = 0; fetes < Preguntes; fetes += Bloc) {
        rellotge.start();
        responPrograma(Bloc);
        programaNs += rellotge.nsecsElapsed();
        rellotge.start();
        responNua(Bloc);
        nuaNs += rellotge.nsecsElapsed();
    }

    std::printf("Answering %d questions on %s (%d right): microseconds per question\n",
                dades.NumFetes - Escalfament, qPrintable(QGuiApplication::platformName()),
                dades.NumEncerts - Escalfament);
    std::printf("  %-34s %12s %12s %8s\n", "", "bare edit", "Xifrolet", "ratio");
    const double nuaUs = nuaNs / 1e3 / Preguntes, programaUs = programaNs / 1e3 / Preguntes;
    std::printf("  %-34s %12.1f %12.1f %8.2f\n", "digits, Enter, Enter", nuaUs, programaUs,
                programaUs / nuaUs);
    return 0;
}
