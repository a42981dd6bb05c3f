// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A random learner: long seeded runs of whatever a child can do to the
// windows, the number pad and the window sizes included, checking after every
// step what the program promises: when the learner asked for it, missed
// products asked again four questions later, and once more four or, if right
// there, nine later, never a third time, with several tables the
// turned-around product once after it, never one product twice in a row, a
// table's end filled with its own products, a second miss showing the right
// product with a hint whose arithmetic is right; and the report's list of
// what was missed.
// XIFROLET_LLAVOR sets the seed, XIFROLET_PASSOS the number of steps.
#include "core/missatges.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "tests/suport/pista.h"
#include "ui/encaix.h"
#include "ui/grupradio.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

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
    Contestador(std::mt19937& atzar, const Dades& dades) : m_atzar(atzar), m_dades(dades) {}

    // Each report's list of what to practise, in the order shown.
    QStringList llistes;
    // What went wrong in a dialog.
    QStringList errors;
    // The program's own dialogs seen, each of which starts a session as it
    // closes; the error box does not.
    int delPrograma = 0;

protected:
    void Vist(QDialog& dialeg) override
    {
        Contestada(dialeg);
        if (!qobject_cast<QMessageBox*>(&dialeg))
            ++delPrograma;
        QPointer<QDialog> guard(&dialeg);
        QTimer::singleShot(0, &dialeg, [this, guard] {
            // A control missing fails the test, and the watcher then
            // closes the dialog.
            try {
                if (guard)
                    Contesta(*guard);
            } catch (const SenseControl&) {
            }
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
            auto& caixa = Control<QCheckBox>(d, "CBTornaAPreguntar");
            if (caixa.isChecked() != m_dades.TornaAPreguntar)
                errors << "the dialog shows the option otherwise than it was left";
            // Mostly ticked, so that missed products come back often.
            if (caixa.isChecked() ? Tria(8) == 0 : Tria(2) == 0)
                Clica(&caixa);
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
            if (d.objectName() == "TFInformeFinal")
                llistes << Informe::Llegeix(d).perRepassar;
            QTest::keyClick(&d, Qt::Key_Escape); // does nothing
            if (Tria(2) == 0)
                d.close();
            else
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
        }
    }

    std::mt19937& m_atzar;
    const Dades& m_dades;
};

// What the learner expects of missed products asked again, from what it saw.
struct Repas {
    bool opcio = false;
    std::uint32_t pregunta = 0; // questions posed in the session
    int sortejades = 0;         // of them, drawn rather than come back
    int fetes = 0;
    int encerts = 0;
    int comprovacions = 0; // of the question being asked
    int vegada = 0;        // 0 drawn; 1 or 2 come back
    bool farciment = false;
    std::pair<int, int> actual;
    // A missed product to come back: when it is due and how many times back.
    struct Esperat {
        std::pair<int, int> producte;
        int vegada = 0;
        std::uint32_t pregunta = 0;
        bool girat = false;
        // The turned-around product it brings, due once it has come back.
        std::optional<std::pair<int, int>> porta;
    };
    std::vector<Esperat> esperats;
    // The last question that asked each product.
    std::map<std::pair<int, int>, std::uint32_t> darrera;
    // Every question of the session: its product, and whether it came back.
    std::vector<std::pair<std::pair<int, int>, bool>> historial;
    std::set<std::pair<int, int>> fallades;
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
    QString ComprovaRepas(Finestra& f, bool novaSessio);

    // What the last step left, to compare the next one with.
    std::uint16_t m_preguntats = 0;
    std::array<bool, 11> m_marcats{};
    qsizetype m_dialegs = 0;
    qsizetype m_llistes = 0;
    int m_delPrograma = 0;
    Repas m_repas;
    // How often what is checked happened, so that a run shows it was tried.
    int m_tornades = 0;
    int m_segonesTornades = 0;
    int m_tornadesAlFinal = 0;
    int m_farciments = 0;
    int m_girades = 0;
    int m_pistes = 0;
    int m_llistesAmbFallades = 0;
    // What a double tap did that one tap would not have.
    QString m_dobleToc;
};

void TstAprenent::Pas(Finestra& f, std::mt19937& atzar)
{
    auto tria = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(atzar); };
    if (tria(10) == 0) {
        // At the whiteboard: the number pad, and the size of the windows.
        const int accio = tria(20);
        if (accio < 14 && f.visible("PnTeclat")) {
            const QString tecla = tria(11) == 10 ? QStringLiteral("BEsborra")
                                                 : QStringLiteral("BTecla%1").arg(tria(10));
            QTest::mouseClick(&Control<QAbstractButton>(f.form, qPrintable(tecla)), Qt::LeftButton);
        } else if (accio < 16) {
            TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
        } else if (accio < 19) {
            const QKeyCombination tecles[] = {
                Qt::ControlModifier | Qt::Key_Plus,
                Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus,
                Qt::ControlModifier | Qt::Key_Equal, Qt::ControlModifier | Qt::Key_Minus,
                Qt::ControlModifier | Qt::Key_0};
            const QKeyCombination tecla = tecles[tria(5)];
            Prem(tecla.key(), tecla.keyboardModifiers());
        } else {
            // A greyed item does nothing, and its menu stays open.
            const char* item = std::array{"ActAmplia", "ActRedueix", "ActMidaNormal"}[tria(3)];
            if (Control<QAction>(f.form, item).isEnabled())
                TriaDelMenu(f.form, "MVisualitza", item);
        }
        return;
    }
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
    } else if (accio < 90 || (f.dades.TornaAPreguntar && tria(50) != 0)) {
        // With the option ticked the learner seldom leaves a session: long
        // sessions are where products come back twice, and at a table's end.
        QPushButton& boto = f.boto(std::array{"BDAcord", "BUnAltre", "BReintentar"}[tria(3)]);
        if (!boto.isVisible())
            return;
        if (tria(4) != 0)
            return QTest::mouseClick(&boto, Qt::LeftButton);
        // A double tap, quicker than the desktop's double click: the second
        // tap, on whatever took the button's place, does nothing.
        const int fetes = f.dades.NumFetes;
        const bool dacord = &boto == &f.boto("BDAcord");
        DobleClic(f.form, boto.mapTo(&f.form, boto.rect().center()),
                  tria(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
        if (!f.form.isVisible() || QApplication::activeModalWidget())
            return;
        if (dacord && f.dades.NumFetes == fetes + 1 && !f.visible("LbFelicitacio"))
            m_dobleToc = QStringLiteral("a double tap on \"D'acord\" hid what it showed");
        else if (!dacord && (f.dades.NumFetes != fetes || !f.visible("BDAcord")))
            m_dobleToc = QStringLiteral("a double tap on %1 went further than one tap")
                             .arg(boto.objectName());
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
    if (!contestador.errors.isEmpty())
        return contestador.errors.join(QStringLiteral("; "));
    if (!m_dobleToc.isEmpty())
        return m_dobleToc;
    // The report shows what was missed in the session it ends.
    if (contestador.llistes.size() > m_llistes) {
        std::vector<Producte> vistes;
        for (const auto& [taula, factor] : m_repas.fallades)
            vistes.push_back({taula, factor});
        const QString llista =
            QString::fromStdString(TextPerRepassar(vistes)).replace(QChar::Nbsp, u' ');
        if (contestador.llistes.back() != llista)
            return "the report's list is not what was missed: " + contestador.llistes.back();
        if (!contestador.llistes.back().isEmpty())
            ++m_llistesAmbFallades;
        m_llistes = contestador.llistes.size();
    }
    const QStringList dialegs = contestador.vistos.mid(m_dialegs);
    bool novaSessio = contestador.delPrograma > m_delPrograma;
    m_delPrograma = contestador.delPrograma;
    if (!f.form.isVisible()) {
        // Finished: by Finish or by a whole table; a report came first.
        if (!dialegs.contains("Informe final"))
            return "the program ended without a report";
        // The program starts again: shown anew, and a session started by
        // the About box, the one command that asks nothing of the learner.
        MostraIActiva(f.form);
        TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
        novaSessio = true;
    }
    m_dialegs = contestador.vistos.size();
    const QString repas = ComprovaRepas(f, novaSessio);
    if (!repas.isEmpty())
        return repas;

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
        (f.visible("LbPista") && !(felicitacio && reintentar)) ||
        (reintentar &&
         !(felicitacio && f.text("LbFelicitacio").startsWith("Llàstima, però no ho has fet bé."))))
        return "buttons shown do not match a state";

    if (std::find(ui::PassosDEscala.begin(), ui::PassosDEscala.end(), ui::Escala()) ==
        ui::PassosDEscala.end())
        return QStringLiteral("size %1 %").arg(ui::Escala());
    const QSize pantalla = f.form.screen()->availableGeometry().size();
    if (f.form.frameGeometry().width() > pantalla.width() ||
        f.form.frameGeometry().height() > pantalla.height())
        return QStringLiteral("at %1 % the window is larger than the screen").arg(ui::Escala());
    const bool teclat = f.visible("PnTeclat");
    if (teclat != Control<QAction>(f.form, "ActTeclat").isChecked())
        return "the pad is not as its menu item says";
    if (teclat && Control<QAbstractButton>(f.form, "BTecla0").isEnabled() != dAcord)
        return "the pad is active while nothing is asked, or the other way round";
    if (QApplication::focusWidget() &&
        Control<QWidget>(f.form, "PnTeclat").isAncestorOf(QApplication::focusWidget()))
        return "a pad button took the focus";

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
        if (d.TipusPreguntes == PerOrdre && m_repas.vegada == 0 && !m_repas.farciment &&
            s.SegonFactor != s.NumPreguntats - 1)
            return "order broken";
        if (s.NumPreguntats > 11)
            return "more than eleven asked";
    }
    m_preguntats = s.NumPreguntats;
    m_marcats = s.Preguntat;
    return {};
}

QString TstAprenent::ComprovaRepas(Finestra& f, bool novaSessio)
{
    const Dades& d = f.dades;
    const EstatSorteig& s = f.sorteig;
    Repas& r = m_repas;
    if (novaSessio) {
        r = Repas();
        r.opcio = d.TornaAPreguntar;
    }
    if (d.NumFetes == r.fetes + 1) {
        if (d.NumEncerts == r.encerts) {
            r.fallades.insert(r.actual);
            QString consol = QStringLiteral("Llàstima, però no ho has fet bé.");
            // The right product after a second miss of the same question.
            if (r.opcio && r.comprovacions > 0)
                consol += QStringLiteral(" %1\u00a0x\u00a0%2\u00a0=\u00a0%3")
                              .arg(r.actual.first)
                              .arg(r.actual.second)
                              .arg(r.actual.first * r.actual.second);
            if (f.text("LbFelicitacio") != consol)
                return "after a miss: " + f.text("LbFelicitacio");
            // Beneath the right product, a hint with its arithmetic right.
            const bool solucio = r.opcio && r.comprovacions > 0;
            if (f.visible("LbPista") != solucio)
                return "the hint shows without the right product, or the other way round";
            if (solucio) {
                const QString pista = f.text("LbPista");
                if (pista != QString::fromStdString(TextPista({r.actual.first, r.actual.second})))
                    return "a hint for another product: " + pista;
                if (const QString error = ComprovaPista(pista, r.actual.first, r.actual.second);
                    !error.isEmpty())
                    return error;
                ++m_pistes;
            }
            // With several tables, the turned-around product once, after it.
            const auto [taula, factor] = r.actual;
            std::optional<std::pair<int, int>> girat;
            if (r.vegada == 0 && !d.UnaTaula && factor <= 9 && factor != taula &&
                d.PesTaula[factor] != Mai)
                girat = std::pair{factor, taula};
            if (r.opcio && r.comprovacions == 0 && r.vegada < 2 && !r.farciment)
                r.esperats.push_back({r.actual, r.vegada + 1, r.pregunta + 4, false, girat});
        } else if (r.opcio && r.comprovacions == 0 && r.vegada == 1) {
            // Right when it came back: once more, to see that it stuck.
            r.esperats.push_back({r.actual, 2, r.pregunta + 9, false, std::nullopt});
        }
        ++r.comprovacions;
        r.fetes = d.NumFetes;
        r.encerts = d.NumEncerts;
    } else if (d.NumFetes != r.fetes || d.NumEncerts != r.encerts) {
        return QStringLiteral("tallies moved from %1 of %2 to %3 of %4")
            .arg(r.encerts)
            .arg(r.fetes)
            .arg(d.NumEncerts)
            .arg(d.NumFetes);
    }
    if (s.NumPregunta == r.pregunta + 1) {
        // The product as the learner reads it off the statement.
        const auto enunciat = Enunciat::Llegeix(f.form);
        if (!enunciat)
            return "statement " + f.text("LbEnunciat");
        ++r.pregunta;
        r.comprovacions = 0;
        r.actual = {enunciat->taula, enunciat->factor};
        r.vegada = s.Vegada;
        r.farciment = s.Farciment;
        const QString aquesta = QStringLiteral("question %1, %2 x %3")
                                    .arg(r.pregunta)
                                    .arg(r.actual.first)
                                    .arg(r.actual.second);
        if (r.opcio && r.darrera.count(r.actual) && r.pregunta - r.darrera[r.actual] <= 2)
            return aquesta + QStringLiteral(", was asked as question %1").arg(r.darrera[r.actual]);
        r.darrera[r.actual] = r.pregunta;
        r.historial.push_back({r.actual, r.vegada > 0});
        const bool sencera = d.UnaTaula && d.TipusPreguntes != QualsevolOrdre && r.sortejades == 11;
        // None long overdue; the exact check is as each comes back.
        const auto folgat = std::uint32_t(5 * r.esperats.size() + 5);
        for (const auto& esperat : r.esperats) {
            if (r.pregunta > esperat.pregunta + folgat)
                return aquesta + QStringLiteral(": %1 x %2 did not come back on question %3")
                                     .arg(esperat.producte.first)
                                     .arg(esperat.producte.second)
                                     .arg(esperat.pregunta);
        }
        if (r.vegada > 0) {
            const auto toca =
                std::find_if(r.esperats.begin(), r.esperats.end(), [&](const auto& esperat) {
                    return esperat.producte == r.actual && esperat.vegada == r.vegada &&
                           esperat.pregunta <= r.pregunta;
                });
            if (toca == r.esperats.end())
                return aquesta + QStringLiteral(" comes back %1 times, unexpected").arg(r.vegada);
            // On its question, or later only where each question since was
            // another return's, or too close to an asking of this product.
            for (std::uint32_t k = toca->pregunta; k < r.pregunta; ++k) {
                bool prop = r.historial[k - 1].second;
                for (std::uint32_t j = std::max(k, 3u) - 2; j <= k + 2 && j < r.pregunta; ++j)
                    prop = prop || r.historial[j - 1].first == r.actual;
                if (!prop)
                    return aquesta + QStringLiteral(" comes back later than question %1, which "
                                                    "was free for it")
                                         .arg(k);
            }
            const auto porta = toca->porta;
            if (toca->girat)
                ++m_girades;
            r.esperats.erase(toca);
            if (porta)
                r.esperats.push_back({*porta, 2, r.pregunta + 1, true, std::nullopt});
            ++m_tornades;
            if (r.vegada == 2)
                ++m_segonesTornades;

            if (sencera)
                ++m_tornadesAlFinal;
        } else if (r.farciment) {
            if (!sencera || r.esperats.empty() || r.actual.first != d.TaulaTriada)
                return aquesta + " fills a gap where there is none";
            ++m_farciments;
        } else {
            if (sencera)
                return "a question asked after the whole table";
            ++r.sortejades;
        }
    } else if (s.NumPregunta != r.pregunta) {
        return QStringLiteral("question %1 follows question %2").arg(s.NumPregunta).arg(r.pregunta);
    }
    return {};
}

void TstAprenent::aprenentAlAtzar()
{
    const int llavor = Entorn("XIFROLET_LLAVOR", 20261215);
    const int passos = Passos();
    std::mt19937 atzar(llavor);
    Finestra f;
    Contestador contestador(atzar, f.dades);
    f.atzar.guio.clear();
    m_repas.opcio = f.dades.TornaAPreguntar;
    m_repas.pregunta = 1;
    m_repas.sortejades = 1;
    const auto enunciat = Enunciat::Esperat(f.form);
    if (!enunciat)
        return;
    m_repas.actual = {enunciat->taula, enunciat->factor};
    m_repas.darrera[m_repas.actual] = 1;
    m_repas.historial.push_back({m_repas.actual, false});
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
    std::printf("seed %d, %d steps, dialogs seen:%s missed products asked again: %d, of them a "
                "second time: %d, at a table's end: %d, turned around: %d; gaps filled: %d; "
                "hints: %d; reports listing what was missed: %d\n",
                llavor, passos, qPrintable(resum), m_tornades, m_segonesTornades, m_tornadesAlFinal,
                m_girades, m_farciments, m_pistes, m_llistesAmbFallades);
    // A run of the usual length tries each way a product comes back many
    // times over, or the checks above would prove little.
    if (passos >= 20000) {
        QVERIFY2(m_tornades >= 200 && m_segonesTornades >= 50 && m_tornadesAlFinal >= 10 &&
                     m_girades >= 20 && m_farciments >= 5,
                 qPrintable(QStringLiteral("too few products came back to check them: %1, %2 a "
                                           "second time, %3 at a table's end, %4 turned around, "
                                           "%5 gaps filled")
                                .arg(m_tornades)
                                .arg(m_segonesTornades)
                                .arg(m_tornadesAlFinal)
                                .arg(m_girades)
                                .arg(m_farciments)));
    }
}

QTEST_MAIN(TstAprenent)
#include "tst_aprenent.moc"
