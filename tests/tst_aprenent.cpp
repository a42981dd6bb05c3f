// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A random learner: long seeded runs of whatever a child can do to the
// windows, checking after every step what the program promises.
// XIFROLET_LLAVOR sets the seed, XIFROLET_PASSOS the number of steps.
#include "core/missatges.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "ui/grupradio.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <limits>
#include <map>
#include <random>

using namespace xifrolet;
using namespace conductor;

namespace {

int Entorn(const char* variable, int perDefecte)
{
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(variable, &ok);
    return ok ? valor : perDefecte;
}

int Passos()
{
    return Entorn("XIFROLET_PASSOS", 20000);
}

const QStringList Trossos = {"0", "1", "2", "3", "4",  "5",  "6",  "7",  "8",     "9", "a",
                             "Z", "é", "ç", "·", "ñ",  "Ж",  "漢", "😀",  "🚀",     " ", "-",
                             "+", ",", ".", "٣", "７", "\t", "'",  "%s", "\u0301"};

// Answers every dialog as it shows, from the same seeded generator.
class Contestador : public ComptaDialegs {
public:
    explicit Contestador(std::mt19937& atzar) : m_atzar(atzar) {}

protected:
    void Vist(QDialog& dialeg) override
    {
        Contestada(dialeg);
        QPointer<QDialog> guard(&dialeg);
        QTimer::singleShot(0, &dialeg, [this, guard] {
            if (guard)
                Contesta(*guard);
        });
    }

private:
    int Tria(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_atzar); }

    void Clica(QAbstractButton* boto)
    {
        if (boto && boto->isVisible())
            QTest::mouseClick(boto, Qt::LeftButton, {}, QPoint(5, boto->height() / 2));
    }

    void Contesta(QDialog& d)
    {
        if (auto* caixa = qobject_cast<QMessageBox*>(&d)) {
            QTest::keyClick(caixa, Qt::Key_Escape); // does nothing
            Clica(caixa->button(QMessageBox::Ok));
        } else if (d.objectName() == "TFNom") {
            auto& camp = Control<QLineEdit>(d, "EdNom");
            QString nom;
            for (int i = Tria(25); i > 0; --i)
                nom += Trossos[Tria(Trossos.size())];
            for (qsizetype i = 0; i < nom.size(); ++i) {
                const qsizetype n = nom[i].isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, &camp, Qt::Key_unknown, nom.mid(i, n), {});
                i += n - 1;
            }
            if (Tria(4) == 0)
                d.close();
            else
                QTest::keyClick(&camp, Qt::Key_Return);
        } else if (d.objectName() == "TFTria") {
            for (int i = Tria(5); i > 0; --i) {
                const char* grups[] = {
                    "RGGeneral", "RGTaules", "RGTipusPreguntes", "RG0", "RG3", "RG5", "RG8", "RG9"};
                auto& grup = Control<ui::GrupRadio>(d, grups[Tria(8)]);
                if (grup.isVisible())
                    Clica(grup.boto(Tria(grup.items().size())));
            }
            if (Tria(4) == 0)
                d.close();
            else
                Clica(&Control<QPushButton>(d, "BtDAcord"));
        } else {
            QTest::keyClick(&d, Qt::Key_Escape); // does nothing
            if (Tria(2) == 0)
                d.close();
            else
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
        }
    }

    std::mt19937& m_atzar;
};

} // namespace

class TstAprenent : public QObject {
    Q_OBJECT
public:
    // QtTest's watchdog ends a test function after QTEST_FUNCTION_TIMEOUT
    // milliseconds (five minutes unless set), read when the first test
    // starts; QTEST_MAIN calls this before that. Unless the variable is set,
    // a long run gets time for its steps at ten times their usual 2 ms.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            return;
        constexpr qint64 MilisPerPas = 20;
        const qint64 limit = 5 * 60 * 1000 + Passos() * MilisPerPas;
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::min<qint64>(limit, std::numeric_limits<int>::max())));
    }

private slots:
    void aprenentAlAtzar();

private:
    void Pas(Finestra& f, std::mt19937& atzar);
    QString Comprova(Finestra& f, const Contestador& contestador);

    // What the last step left, to compare the next one with.
    std::uint16_t m_preguntats = 0;
    std::array<bool, 11> m_marcats{};
    qsizetype m_dialegs = 0;
};

void TstAprenent::Pas(Finestra& f, std::mt19937& atzar)
{
    auto tria = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(atzar); };
    const int accio = tria(100);
    if (accio < 45) {
        if (tria(10) < 7)
            Escriu(QString::number(tria(10)));
        else if (tria(3) == 0)
            Prem(std::array{Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Home, Qt::Key_Delete,
                            Qt::Key_Tab}[tria(5)]);
        else
            Escriu(Trossos[tria(Trossos.size())]);
    } else if (accio < 50) {
        QString text;
        for (int i = tria(6); i > 0; --i)
            text += Trossos[tria(Trossos.size())];
        QApplication::clipboard()->setText(text);
        f.resultat().setFocus();
        Prem(Qt::Key_V, Qt::ControlModifier);
    } else if (accio < 72) {
        Prem(Qt::Key_Return);
    } else if (accio < 73) {
        PremAlt(std::array{Qt::Key_O, Qt::Key_A, Qt::Key_T}[tria(3)]);
    } else if (accio < 90) {
        QPushButton& boto = f.boto(std::array{"BDAcord", "BUnAltre", "BReintentar"}[tria(3)]);
        if (boto.isVisible())
            QTest::mouseClick(&boto, Qt::LeftButton);
    } else if (accio < 93) {
        QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    } else if (accio < 95) {
        TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    } else if (accio < 99) {
        QTest::mouseClick(&f.boto("BtTornarAComencar"), Qt::LeftButton);
    } else {
        QTest::mouseClick(&f.boto("BSortir"), Qt::LeftButton);
    }
}

QString TstAprenent::Comprova(Finestra& f, const Contestador& contestador)
{
    const Dades& d = f.dades;
    const EstatSorteig& s = f.sorteig;
    if (!f.form.isVisible()) {
        // Finished: by Finish or by a whole table; a report came first.
        if (!contestador.vistos.mid(m_dialegs).contains("Informe final"))
            return "the program ended without a report";
        MostraIActiva(f.form);
    }
    m_dialegs = contestador.vistos.size();

    if (d.NumEncerts < 0 || d.NumEncerts > d.NumFetes)
        return QStringLiteral("tallies %1 of %2").arg(d.NumEncerts).arg(d.NumFetes);
    if (f.text("LbTotal") != QString::fromStdString(TextTotal(d)) ||
        f.text("LbEncerts") != QString::fromStdString(TextEncerts(d)))
        return "tally labels disagree with the counts";

    const auto enunciat = Enunciat::Llegeix(f.form);
    if (!enunciat || enunciat->factor > 10)
        return "statement " + f.text("LbEnunciat");
    if (enunciat->taula != s.TaulaActual || enunciat->factor != s.SegonFactor ||
        s.ResultatCorrecte != s.TaulaActual * s.SegonFactor)
        return "expected answer is not the product shown";

    const bool dAcord = f.visible("BDAcord"), unAltre = f.visible("BUnAltre");
    const bool reintentar = f.visible("BReintentar"), felicitacio = f.visible("LbFelicitacio");
    if (dAcord == unAltre || f.visible("LbPregunta") != dAcord || (felicitacio && !unAltre) ||
        (reintentar &&
         !(felicitacio && f.text("LbFelicitacio") == "Llàstima, però no ho has fet bé.")))
        return "buttons shown do not match a state";

    const QString resposta = f.resultat().text();
    if (resposta.size() > 2 ||
        (!resposta.isEmpty() && !(resposta.back() >= u'0' && resposta.back() <= u'9')))
        return "answer field holds " + resposta;

    if (!d.UnaTaula) {
        if (d.PesTaula[s.TaulaActual] == Mai)
            return QStringLiteral("table %1 asked with weight Mai").arg(s.TaulaActual);
    } else if (d.TipusPreguntes != QualsevolOrdre) {
        if (s.TaulaActual != d.TaulaTriada)
            return "another table than the one chosen";
        // A session start draws at once, so a count of one more than before
        // (and over one) is the same session.
        if (s.NumPreguntats == m_preguntats + 1 && s.NumPreguntats > 1 && s.SegonFactor < 11 &&
            d.TipusPreguntes == Saltejada && m_marcats[s.SegonFactor])
            return QStringLiteral("second factor %1 asked twice").arg(s.SegonFactor);
        if (d.TipusPreguntes == PerOrdre && s.SegonFactor != s.NumPreguntats - 1)
            return "order broken";
        if (s.NumPreguntats > 11)
            return "more than eleven asked";
    }
    m_preguntats = s.NumPreguntats;
    m_marcats = s.Preguntat;
    return {};
}

void TstAprenent::aprenentAlAtzar()
{
    const int llavor = Entorn("XIFROLET_LLAVOR", 20261215);
    const int passos = Passos();
    std::mt19937 atzar(llavor);
    Contestador contestador(atzar);
    Finestra f;
    f.atzar.guio.clear();
    for (int pas = 1; pas <= passos; ++pas) {
        Pas(f, atzar);
        const QString error = Comprova(f, contestador);
        QVERIFY2(
            error.isEmpty(),
            qPrintable(QStringLiteral("seed %1, step %2: %3").arg(llavor).arg(pas).arg(error)));
    }
    std::map<QString, int> perTitol;
    for (const QString& titol : contestador.vistos)
        ++perTitol[titol];
    QString resum;
    for (const auto& [titol, vegades] : perTitol)
        resum += QStringLiteral(" %1: %2;").arg(titol.isEmpty() ? "error" : titol).arg(vegades);
    // Printed directly: QtTest stops passing messages on after its warning cap.
    std::printf("seed %d, %d steps, dialogs seen:%s\n", llavor, passos, qPrintable(resum));
}

QTEST_MAIN(TstAprenent)
#include "tst_aprenent.moc"
