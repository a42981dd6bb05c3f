// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Visualitza" menu: the number pad that answers without a keyboard, and
// the larger sizes every window can show at, driven by the mouse and the keys
// as at a classroom's whiteboard.
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/sobre.h"
#include "forms/tria.h"
#include "tests/suport/disseny.h"
#include "tests/suport/finestra.h"
#include "ui/costat.h"
#include "ui/encaix.h"
#include "ui/estil.h"
#include "ui/grupradio.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace xifrolet;
using namespace conductor;

namespace {

// Whether "Amplia" is still offered, as a loop that takes it asks each time
// round: one that never greys fails the test, saying so, once the program
// has had as many steps as it has sizes.
bool AmpliaOferta(QWidget& form, int& passos)
{
    const bool oferta = Control<QAction>(form, "ActAmplia").isEnabled();
    if (oferta && ++passos > int(ui::PassosDEscala.size())) {
        QTest::qFail(qPrintable(QStringLiteral("\"Amplia\" is still offered after %1 steps, at "
                                               "%2 %")
                                    .arg(passos - 1)
                                    .arg(ui::Escala())),
                     __FILE__, __LINE__);
        return false;
    }
    return oferta;
}

const char* const BotonsDelTeclat[] = {"BTecla0", "BTecla1", "BTecla2", "BTecla3",
                                       "BTecla4", "BTecla5", "BTecla6", "BTecla7",
                                       "BTecla8", "BTecla9", "BEsborra"};

QAbstractButton& Tecla(Finestra& f, const char* nom)
{
    return Control<QAbstractButton>(f.form, nom);
}

void MostraElTeclat(Finestra& f)
{
    TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
    QVERIFY(f.visible("PnTeclat"));
}

// Presses a pad button by its caption, with the mouse.
void Clica(Finestra& f, const QString& tecla)
{
    const QString nom = tecla == QLatin1String("Esborra") ? QStringLiteral("BEsborra")
                                                          : QStringLiteral("BTecla") + tecla;
    QTest::mouseClick(&Tecla(f, qPrintable(nom)), Qt::LeftButton);
}

bool TeclatActiu(Finestra& f)
{
    for (const char* nom : BotonsDelTeclat) {
        if (!Tecla(f, nom).isEnabled())
            return false;
    }
    return true;
}

// A choice's circle or box, and the area a press takes it in.
struct MidesDeTria {
    QRect indicador;
    QRect toc;
};

MidesDeTria Mides(QAbstractButton& tria)
{
    QStyleOptionButton opcio;
    opcio.initFrom(&tria);
    opcio.text = tria.text();
    const bool radio = qobject_cast<QRadioButton*>(&tria);
    const QStyle& estil = *tria.style();
    return {
        estil.subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                             &opcio, &tria),
        estil.subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect,
                             &opcio, &tria)};
}

// A style that draws a radio button's circle or a check box at a size of its
// own in whatever room it is given, as Windows' themed one does: in its text
// colour, so that the mark shows.
class MidaFixa : public QProxyStyle {
public:
    MidaFixa() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcio, QPainter* pintor,
                       const QWidget* control) const override
    {
        if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox)
            return QProxyStyle::drawPrimitive(element, opcio, pintor, control);
        pintor->fillRect(QRect(opcio->rect.topLeft(), QSize(13, 13)),
                         opcio->palette.color(QPalette::Text));
    }
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcio,
                    const QWidget* control) const override
    {
        if (metrica == PM_ExclusiveIndicatorWidth || metrica == PM_IndicatorWidth)
            return 13;
        return QProxyStyle::pixelMetric(metrica, opcio, control);
    }
};

// Brings the program to `percent` and lays the dialog out again at its least
// size, whether or not the screen would hold it.
void PosaAEscala(QWidget& dialeg, int percent)
{
    ui::PosaEscala(percent);
    ui::AplicaEscala(dialeg);
    dialeg.resize(ui::MidaMinima(dialeg));
    QCoreApplication::processEvents();
}

// The height of a shown text, as a child sees it.
int Alcada(QWidget& control)
{
    return control.fontMetrics().capHeight();
}

} // namespace

using Tecles = QList<QKeyCombination>;
Q_DECLARE_METATYPE(Tecles)

class TstVisualitza : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void menuEntreFitxerIAjuda();
    void deMenuAMenuAmbLesFletxes();
    void botonsDelTeclat();
    void margeALesTecles_data();
    void margeALesTecles();
    void amagatLaFinestraEsComAbans();
    void teclatEscriu_data();
    void teclatEscriu();
    void respostaNomesAmbElRatoli();
    void teclatInactiuSiNoPregunta_data();
    void teclatInactiuSiNoPregunta();
    void dreceresDeMida_data();
    void dreceresDeMida();
    void passosFinsOnHiCap();
    void dialegsALaMateixaMida_data();
    void dialegsALaMateixaMida();
    void laFinestraNoEsMou();
    void dreceresALsDialegs_data();
    void dreceresALsDialegs();
    void ampliaDesDelPrimerDialeg();
    void triesAEscala_data();
    void triesAEscala();
    void marquesAEscala_data();
    void marquesAEscala();
    void barresAEscala();
    void alCostat_data();
    void alCostat();
    void dinsDeLaPantalla_data();
    void dinsDeLaPantalla();
    void ajudaAlCostat();
    void ajudaAQualsevolMida();
    void espaiAbansDeLesDreceres_data();
    void espaiAbansDeLesDreceres();
    // Last: a touch screen, once there, stays for the rest of the run.
    void pantallaTactil();

private:
    QFont m_lletra;
    QTemporaryDir m_configuracio;
};

void TstVisualitza::initTestCase()
{
    QApplication::setStyle(new ui::Estil); // the program's own
    m_lletra = QApplication::font();
    // A caret that blinks would make two pictures of one window differ.
    QApplication::setCursorFlashTime(0);
    QVERIFY(m_configuracio.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuracio.path()));
}

void TstVisualitza::cleanup()
{
    ui::PosaEscala(ui::PassosDEscala.front());
    QCOMPARE(QApplication::font(), m_lletra);
}

// Neither the pad nor the size is kept for the next run: nothing is written.
void TstVisualitza::cleanupTestCase()
{
    QCOMPARE(QDir(m_configuracio.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TstVisualitza::menuEntreFitxerIAjuda()
{
    Finestra f;
    QStringList titols;
    for (QAction* menu : f.form.findChild<QMenuBar*>()->actions())
        titols << menu->text();
    QCOMPARE(titols, QStringList({"Fitxer", "&Visualitza", "Aj&uda"}));
    QStringList items;
    for (QAction* item : Control<QMenu>(f.form, "MVisualitza").actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(items, QStringList({"&Teclat numèric", "-", "&Amplia", "&Redueix", "&Mida normal"}));
    auto& teclat = Control<QAction>(f.form, "ActTeclat");
    QVERIFY(teclat.isCheckable());
    QVERIFY(!teclat.isChecked());
    QVERIFY(!f.visible("PnTeclat"));
    // At the usual size there is nothing to reduce or bring back.
    QVERIFY(Control<QAction>(f.form, "ActAmplia").isEnabled());
    QVERIFY(!Control<QAction>(f.form, "ActRedueix").isEnabled());
    QVERIFY(!Control<QAction>(f.form, "ActMidaNormal").isEnabled());
}

// Opening "Visualitza" must leave the menu bar as it is: laying the windows
// out again under an open menu loses the keyboard's way along the bar.
void TstVisualitza::deMenuAMenuAmbLesFletxes()
{
    Finestra f;
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    const auto obert = [] {
        const QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->objectName() : QString();
    };
    QTest::keyClick(&f.form, Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(obert(), "MVisualitza");
    for (const auto& [tecla, menu] : {std::pair{Qt::Key_Right, "MAjuda"},
                                      {Qt::Key_Left, "MVisualitza"},
                                      {Qt::Key_Left, "MFitxer"},
                                      {Qt::Key_Right, "MVisualitza"}}) {
        QTest::keyClick(QApplication::activePopupWidget(), tecla);
        QTRY_COMPARE(obert(), QString::fromLatin1(menu));
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void TstVisualitza::botonsDelTeclat()
{
    Finestra f;
    MostraElTeclat(f);
    QVERIFY(TeclatActiu(f));
    const QRect camp(f.resultat().mapTo(&f.form, QPoint(0, 0)), f.resultat().size());
    const auto& total = Control<QLabel>(f.form, "LbTotal");
    const QRect totals(total.mapTo(&f.form, QPoint(0, 0)), total.size());
    QRect teclat;
    for (const char* nom : BotonsDelTeclat) {
        QAbstractButton& boto = Tecla(f, nom);
        QVERIFY2(boto.isVisible(), nom);
        QVERIFY2(boto.width() >= 48 && boto.height() >= 48, nom);
        QCOMPARE(boto.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(boto.focusPolicy(), Qt::NoFocus);
        QCOMPARE(boto.accessibleName(), boto.text());
        // Beside the answer field, between it and the tallies, clear of both.
        const QRect tecla(boto.mapTo(&f.form, QPoint(0, 0)), boto.size());
        QVERIFY2(tecla.left() > camp.right() && tecla.right() < totals.left(),
                 qPrintable(QStringLiteral("%1 at x %2 to %3; the field ends at %4, the tallies "
                                           "start at %5")
                                .arg(nom)
                                .arg(tecla.left())
                                .arg(tecla.right())
                                .arg(camp.right())
                                .arg(totals.left())));
        teclat |= tecla;
    }
    // Its top row level with the tallies, the field beside its keys.
    QCOMPARE(teclat.top(), totals.top());
    QVERIFY2(camp.top() >= teclat.top() && camp.bottom() <= teclat.bottom(),
             qPrintable(QStringLiteral("the field from y %1 to %2, the pad from %3 to %4")
                            .arg(camp.top())
                            .arg(camp.bottom())
                            .arg(teclat.top())
                            .arg(teclat.bottom())));
    QCOMPARE(Tecla(f, "BEsborra").text(), "Esborra");
    for (int xifra = 0; xifra < 10; ++xifra)
        QCOMPARE(Tecla(f, qPrintable(QStringLiteral("BTecla%1").arg(xifra))).text(),
                 QString::number(xifra));
}

void TstVisualitza::margeALesTecles_data()
{
    QTest::addColumn<qreal>("punts"); // 0: the desktop's usual font
    QTest::newRow("lletra usual") << qreal(0);
    QTest::newRow("lletra de 16 punts") << qreal(16);
    QTest::newRow("lletra de 24 punts") << qreal(24);
}

// Each key of the pad keeps a letter's room at each side of its caption,
// "Esborra" too, whatever the desktop's font.
void TstVisualitza::margeALesTecles()
{
    QFETCH(qreal, punts);
    if (punts > 0) {
        QFont lletra = m_lletra;
        lletra.setPointSizeF(punts);
        QApplication::setFont(lletra);
    }
    const auto tornaALaLletra = qScopeGuard([this] { QApplication::setFont(m_lletra); });
    Finestra f;
    MostraElTeclat(f);
    for (const char* nom : BotonsDelTeclat) {
        QAbstractButton& tecla = Tecla(f, nom);
        const QFontMetrics mesura(tecla.font());
        const int cal = mesura.horizontalAdvance(tecla.text()) + 2 * mesura.averageCharWidth();
        QVERIFY2(tecla.width() >= cal,
                 qPrintable(QStringLiteral("%1: %2 wide, its caption needs %3")
                                .arg(tecla.text())
                                .arg(tecla.width())
                                .arg(cal)));
    }
}

void TstVisualitza::amagatLaFinestraEsComAbans()
{
    Finestra f{13, 7};
    const QSize mida = f.form.size();
    const QImage abans = f.form.centralWidget()->grab().toImage();
    const QSize acord = f.boto("BDAcord").size();
    MostraElTeclat(f);
    // The window grows to hold the pad, the rest of it as it was.
    QVERIFY2(f.form.width() > mida.width() && f.form.height() > mida.height(),
             qPrintable(QStringLiteral("%1 x %2, from %3 x %4")
                            .arg(f.form.width())
                            .arg(f.form.height())
                            .arg(mida.width())
                            .arg(mida.height())));
    for (const char* nom : BotonsDelTeclat)
        QVERIFY2(Tecla(f, nom).visibleRegion().boundingRect() == Tecla(f, nom).rect(), nom);
    QCOMPARE(f.boto("BDAcord").size(), acord);
    TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
    QVERIFY(!f.visible("PnTeclat"));
    QCOMPARE(QApplication::focusWidget(), &f.resultat());
    QCOMPARE(f.form.size(), mida);
    QCOMPARE(f.form.centralWidget()->grab().toImage(), abans);
}

void TstVisualitza::teclatEscriu_data()
{
    QTest::addColumn<QString>("enganxat");
    QTest::addColumn<QString>("teclejat");
    QTest::addColumn<bool>("inici"); // the caret moved to the start
    QTest::addColumn<QStringList>("tecles");
    QTest::addColumn<QString>("queda");
    const QString res;
    // Every key types its own digit.
    for (int xifra = 0; xifra <= 9; ++xifra)
        QTest::addRow("la tecla %d", xifra)
            << res << res << false << QStringList{QString::number(xifra)} << QString::number(xifra);
    QTest::newRow("dues xifres") << res << res << false << QStringList{"4", "2"} << "42";
    QTest::newRow("no hi cap una tercera")
        << res << res << false << QStringList{"1", "2", "3"} << "12";
    QTest::newRow("esborra la darrera")
        << res << res << false << QStringList{"4", "2", "Esborra"} << "4";
    QTest::newRow("esborra i torna a escriure")
        << res << res << false << QStringList{"1", "2", "Esborra", "5"} << "15";
    QTest::newRow("esborra el camp buit") << res << res << false << QStringList{"Esborra"} << "";
    QTest::newRow("darrere del que s'ha teclejat")
        << res << "7" << false << QStringList{"3"} << "73";
    QTest::newRow("al final, amb el cursor al principi")
        << res << "7" << true << QStringList{"3"} << "73";
    QTest::newRow("esborra al final, amb el cursor al principi")
        << res << "12" << true << QStringList{"Esborra"} << "1";
    QTest::newRow("res darrere d'un text enganxat ple")
        << "a7" << res << false << QStringList{"3"} << "a7";
    // What is left passes the answer's filter, as after a Backspace.
    QTest::newRow("esborra fins a una lletra")
        << "a7" << res << false << QStringList{"Esborra"} << "";
}

void TstVisualitza::teclatEscriu()
{
    QFETCH(QString, enganxat);
    QFETCH(QString, teclejat);
    QFETCH(bool, inici);
    QFETCH(QStringList, tecles);
    QFETCH(QString, queda);
    Finestra f;
    MostraElTeclat(f);
    if (!enganxat.isEmpty()) {
        QApplication::clipboard()->setText(enganxat);
        Prem(Qt::Key_V, Qt::ControlModifier);
    }
    Escriu(teclejat);
    if (inici)
        Prem(Qt::Key_Home);
    for (const QString& tecla : tecles) {
        Clica(f, tecla);
        QCOMPARE(QApplication::focusWidget(), &f.resultat());
    }
    QCOMPARE(f.resultat().text(), queda);
    QCOMPARE(f.dades.NumFetes, 0);
}

void TstVisualitza::respostaNomesAmbElRatoli()
{
    Finestra f({4, 5, 18, 3, 6, 8}, AtzarGuionat::Despres::Lliure); // 2 x 5, 9 x 3, 3 x 8
    MostraElTeclat(f);
    Clica(f, "1");
    Clica(f, "0");
    QTest::mouseClick(&f.boto("BDAcord"), Qt::LeftButton);
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
    QCOMPARE(f.dades.NumEncerts, 1);
    QVERIFY(!TeclatActiu(f));
    QTest::mouseClick(&f.boto("BUnAltre"), Qt::LeftButton);
    QCOMPARE(f.text("LbEnunciat"), "9 x 3");
    QVERIFY(TeclatActiu(f));
    // Pad digits, then Enter on a keyboard: the focus never left the field.
    Clica(f, "2");
    Clica(f, "7");
    Prem(Qt::Key_Return);
    QCOMPARE(f.dades.NumFetes, 2);
    QCOMPARE(f.dades.NumEncerts, 2);
    Prem(Qt::Key_Return);
    QCOMPARE(f.text("LbEnunciat"), "3 x 8");
    // And the Alt letters: a wrong answer, then another try.
    Clica(f, "2");
    Clica(f, "1");
    PremAlt(Qt::Key_O);
    QVERIFY(f.visible("BReintentar"));
    QVERIFY(!TeclatActiu(f));
    PremAlt(Qt::Key_T);
    QVERIFY(TeclatActiu(f));
    Clica(f, "2");
    Clica(f, "4");
    PremAlt(Qt::Key_O);
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
    QCOMPARE(f.dades.NumFetes, 4);
    QCOMPARE(f.dades.NumEncerts, 3);
}

void TstVisualitza::teclatInactiuSiNoPregunta_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("enganxada");
    QTest::addColumn<bool>("actiu");
    QTest::newRow("encertada") << "10" << false << false;
    QTest::newRow("fallada") << "11" << false << false;
    QTest::newRow("no es un nombre") << "a7" << true << false;
    QTest::newRow("buida: encara pregunta") << "" << false << true;
}

void TstVisualitza::teclatInactiuSiNoPregunta()
{
    QFETCH(QString, resposta);
    QFETCH(bool, enganxada);
    QFETCH(bool, actiu);
    Finestra f{4, 5}; // 2 x 5
    MostraElTeclat(f);
    if (enganxada) {
        QApplication::clipboard()->setText(resposta);
        Prem(Qt::Key_V, Qt::ControlModifier);
        QuanAparegui([](QWidget& caixa) { caixa.close(); });
    } else {
        Escriu(resposta);
    }
    Prem(Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(TeclatActiu(f), actiu);
    const QString abans = f.resultat().text();
    f.resultat().setFocus();
    Clica(f, "5");
    QCOMPARE(f.resultat().text(), actiu ? abans + "5" : abans);
}

void TstVisualitza::dreceresDeMida_data()
{
    QTest::addColumn<Tecles>("tecles");
    QTest::addColumn<int>("escala");
    const auto ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl++, + sense Maj (catala)") << Tecles{ctrl | Qt::Key_Plus} << 125;
    QTest::newRow("Ctrl+Maj+=, + amb Maj (EUA)")
        << Tecles{ctrl | Qt::ShiftModifier | Qt::Key_Plus} << 125;
    QTest::newRow("Ctrl+=") << Tecles{ctrl | Qt::Key_Equal} << 125;
    QTest::newRow("Ctrl++ del teclat numeric")
        << Tecles{ctrl | Qt::KeypadModifier | Qt::Key_Plus} << 125;
    QTest::newRow("Ctrl++, Ctrl+-") << Tecles{ctrl | Qt::Key_Plus, ctrl | Qt::Key_Minus} << 100;
    QTest::newRow("Ctrl+- a la mida usual") << Tecles{ctrl | Qt::Key_Minus} << 100;
    QTest::newRow("Ctrl+=, Ctrl+0") << Tecles{ctrl | Qt::Key_Equal, ctrl | Qt::Key_0} << 100;
    QTest::newRow("Ctrl+0 a 150 %: d'un cop a la mida usual, no un pas avall")
        << Tecles{ctrl | Qt::Key_Plus, ctrl | Qt::Key_Plus, ctrl | Qt::Key_0} << 100;
    QTest::newRow("Ctrl++, Ctrl+- del teclat numeric")
        << Tecles{ctrl | Qt::Key_Plus, ctrl | Qt::KeypadModifier | Qt::Key_Minus} << 100;
}

void TstVisualitza::dreceresDeMida()
{
    QFETCH(Tecles, tecles);
    QFETCH(int, escala);
    Finestra f{4, 5}; // 2 x 5
    auto& enunciat = Control<QLabel>(f.form, "LbEnunciat");
    const qreal punts = enunciat.font().pointSizeF();
    const int alcada = Alcada(enunciat);
    for (const QKeyCombination tecla : tecles)
        Prem(tecla.key(), tecla.keyboardModifiers());
    QCOMPARE(ui::Escala(), escala);
    QCOMPARE(enunciat.font().pointSizeF(), punts * escala / 100);
    QVERIFY(Alcada(enunciat) >= alcada * escala / 100 - 1);
    // The keys went to no field, and the answer is still checked with Enter.
    QCOMPARE(QApplication::focusWidget(), &f.resultat());
    QCOMPARE(f.resultat().text(), QString());
    f.respon("10");
    QCOMPARE(f.dades.NumEncerts, 1);
}

void TstVisualitza::passosFinsOnHiCap()
{
    Finestra f;
    MostraElTeclat(f);
    auto& enunciat = Control<QLabel>(f.form, "LbEnunciat");
    const int alcada = Alcada(enunciat);
    const QSize mida = f.form.size();
    const QSize pantalla = f.form.screen()->availableGeometry().size();
    QList<int> vistos{ui::Escala()};
    for (int passos = 0; AmpliaOferta(f.form, passos);) {
        TriaDelMenu(f.form, "MVisualitza", "ActAmplia");
        if (ui::Escala() == vistos.last())
            break;
        const int escala = ui::Escala();
        vistos << escala;
        const QString pas = QStringLiteral("at %1%: ").arg(escala);
        // The window's new size reaches its layout through the window system.
        QTRY_VERIFY2(Tecla(f, "BTecla0").height() >= 48 * escala / 100,
                     qPrintable(pas + "BTecla0"));
        QVERIFY2(f.form.frameGeometry().width() <= pantalla.width() &&
                     f.form.frameGeometry().height() <= pantalla.height(),
                 qPrintable(pas + "larger than the screen"));
        QVERIFY2(Alcada(enunciat) >= alcada * escala / 100 - 1, qPrintable(pas + "statement"));
        for (const char* nom : BotonsDelTeclat) {
            QVERIFY2(Tecla(f, nom).height() >= 48 * escala / 100, qPrintable(pas + nom));
        }
        QVERIFY2(Control<QToolButton>(f.form, "TBNom").iconSize().width() >= 16 * escala / 100,
                 qPrintable(pas + "toolbar icon"));
        const QStringList retalls = disseny::Retalls(f.form);
        QVERIFY2(retalls.isEmpty(), qPrintable(pas + retalls.join(QStringLiteral("\n  "))));
    }
    if (QTest::currentTestFailed())
        return;
    // The steps in order, up to the last that fits.
    QVERIFY2(vistos.size() >= 2,
             qPrintable(QStringLiteral("only %1 % was seen").arg(vistos.first())));
    QCOMPARE(vistos,
             QList<int>(ui::PassosDEscala.begin(), ui::PassosDEscala.begin() + vistos.size()));
    // Back in one go, and the window with it; then up and down the same
    // steps again.
    TriaDelMenu(f.form, "MVisualitza", "ActMidaNormal");
    QCOMPARE(ui::Escala(), 100);
    QCOMPARE(f.form.size(), mida);
    QCOMPARE(Alcada(enunciat), alcada);
    for (int i = 1; i < vistos.size(); ++i)
        Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), vistos.last());
    for (qsizetype i = vistos.size() - 2; i >= 0; --i) {
        TriaDelMenu(f.form, "MVisualitza", "ActRedueix");
        QCOMPARE(ui::Escala(), vistos[i]);
    }
    QCOMPARE(f.form.size(), mida);
    QCOMPARE(Alcada(enunciat), alcada);

    // At the largest step that fits "Amplia" is greyed, and says why; the
    // key does nothing either.
    for (int i = 1; i < vistos.size(); ++i)
        Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), vistos.last());
    auto& amplia = Control<QAction>(f.form, "ActAmplia");
    TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
    MostraElTeclat(f);
    QCOMPARE(ui::Escala(), vistos.last());
    QVERIFY2(!amplia.isEnabled(),
             qPrintable(QStringLiteral("\"Amplia\" is offered at %1 %").arg(ui::Escala())));
    const QString motiu =
        vistos.last() == ui::PassosDEscala.back()
            ? QStringLiteral("Ja és la mida més gran.")
            : QStringLiteral("No es pot ampliar més: a %1\u00a0% la finestra no cabria a la "
                             "pantalla.")
                  .arg(ui::PassosDEscala[vistos.size()]);
    QCOMPARE(amplia.toolTip(), motiu);
    QCOMPARE(amplia.statusTip(), motiu);
    // In the menu too, for a finger that brings no tip up.
    const QString breu = vistos.last() == ui::PassosDEscala.back()
                             ? QStringLiteral("ja és la mida més gran")
                             : QStringLiteral("a %1\u00a0% no cabria a la pantalla")
                                   .arg(ui::PassosDEscala[vistos.size()]);
    QCOMPARE(amplia.text(), QStringLiteral("&Amplia (%1)").arg(breu));
    Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), vistos.last());
    TriaDelMenu(f.form, "MVisualitza", "ActRedueix");
    QVERIFY(amplia.isEnabled());
    QCOMPARE(amplia.statusTip(), QString());
    QCOMPARE(amplia.text(), QStringLiteral("&Amplia"));
    Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), vistos.last());

    // The step after the last one taken would not have fitted.
    if (vistos.last() != ui::PassosDEscala.back()) {
        const QSize marc = f.form.frameGeometry().size() - f.form.size();
        ui::PosaEscala(ui::PassosDEscala[vistos.size()]);
        ui::AplicaEscala(f.form);
        const QSize necessaria = ui::MidaMinima(f.form) + marc;
        QVERIFY2(necessaria.width() > pantalla.width() || necessaria.height() > pantalla.height(),
                 qPrintable(QStringLiteral("%1 x %2 would fit the screen's %3 x %4")
                                .arg(necessaria.width())
                                .arg(necessaria.height())
                                .arg(pantalla.width())
                                .arg(pantalla.height())));
    }
}

void TstVisualitza::dialegsALaMateixaMida_data()
{
    QTest::addColumn<QByteArray>("boto"); // the dialog's button, and its design size
    QTest::addColumn<QSize>("disseny");
    QTest::newRow("nom") << QByteArray("BtDAcord") << QSize(89, 33);
    QTest::newRow("sobre") << QByteArray("OKButton") << QSize(77, 27);
}

void TstVisualitza::dialegsALaMateixaMida()
{
    QFETCH(QByteArray, boto);
    QFETCH(QSize, disseny);
    Finestra f;
    Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), 125);
    bool vist = false;
    QuanAparegui([&](QWidget& dialeg) {
        vist = true;
        QCOMPARE(QFontInfo(dialeg.font()).pointSizeF(), QFontInfo(m_lletra).pointSizeF() * 1.25);
        auto& b = Control<QPushButton>(dialeg, boto.constData());
        QVERIFY2(b.width() >= disseny.width() * 5 / 4 && b.height() >= disseny.height() * 5 / 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(b.width()).arg(b.height())));
        const QStringList retalls = disseny::Retalls(dialeg);
        QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
        dialeg.close();
    });
    if (boto == "OKButton")
        TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    else
        QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QVERIFY(vist);
    QCOMPARE(ui::Escala(), 125);
}

// A step keeps the window's corner where it was while the screen has room
// below it and to its right, so that what was under the pointer stays near.
void TstVisualitza::laFinestraNoEsMou()
{
    Finestra f;
    const QPoint cantonada = f.form.screen()->availableGeometry().topLeft();
    f.form.move(cantonada);
    QTRY_COMPARE(f.form.frameGeometry().topLeft(), cantonada);
    for (int passos = 0; AmpliaOferta(f.form, passos);) {
        Prem(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f.form.frameGeometry().topLeft(), cantonada);
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(ui::Escala() > 100, "\"Amplia\" was never offered");
    Prem(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.form.frameGeometry().topLeft(), cantonada);
}

void TstVisualitza::dreceresALsDialegs_data()
{
    QTest::addColumn<QByteArray>("dialeg");
    QTest::addColumn<QByteArray>("boto");
    QTest::newRow("nom") << QByteArray("TFNom") << QByteArray("BtDAcord");
    QTest::newRow("tria") << QByteArray("TFTria") << QByteArray("BtDAcord");
    QTest::newRow("informe") << QByteArray("TFInformeFinal") << QByteArray("BitBtn1");
    QTest::newRow("sobre") << QByteArray("TAboutBox") << QByteArray("OKButton");
    QTest::newRow("ajuda") << QByteArray("TFAjuda") << QByteArray("BtTancar");
}

// Ctrl++, Ctrl+- and Ctrl+0 in a dialog change the size of the whole
// program, the drill window behind it included.
void TstVisualitza::dreceresALsDialegs()
{
    QFETCH(QByteArray, dialeg);
    QFETCH(QByteArray, boto);
    Finestra f;
    std::unique_ptr<QDialog> d;
    if (dialeg == "TFNom")
        d = std::make_unique<TFNom>(f.sessio, &f.form);
    else if (dialeg == "TFTria")
        d = std::make_unique<TFTria>(f.sessio, &f.form);
    else if (dialeg == "TFInformeFinal")
        d = std::make_unique<TFInformeFinal>(f.sessio.Resum(), &f.form);
    else if (dialeg == "TAboutBox")
        d = std::make_unique<TAboutBox>(&f.form);
    else
        d = std::make_unique<TFAjuda>(&f.form);
    // The help opens as F1 opens it: made to its text and put beside the
    // drill, as it is again at each step.
    if (auto* ajuda = qobject_cast<TFAjuda*>(d.get())) {
        ajuda->Mostra();
        QVERIFY(QTest::qWaitForWindowActive(ajuda));
    } else {
        MostraIActiva(*d);
    }
    auto& b = Control<QPushButton>(*d, boto.constData());
    auto& enunciat = Control<QLabel>(f.form, "LbEnunciat");
    const QSize midaBoto = b.property("midaDeDisseny").toSize();
    const QSize midaForm = f.form.size();
    const QSize midaDialeg = d->size();
    const qreal punts = enunciat.font().pointSizeF();
    const QRect pantalla = d->screen()->availableGeometry();

    Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), 125);
    QCOMPARE(QFontInfo(d->font()).pointSizeF(), QFontInfo(m_lletra).pointSizeF() * 1.25);
    QCOMPARE(enunciat.font().pointSizeF(), punts * 1.25);
    QTRY_VERIFY2(b.width() >= midaBoto.width() * 5 / 4 && b.height() >= midaBoto.height() * 5 / 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(b.width()).arg(b.height())));
    QVERIFY(f.form.width() > midaForm.width());
    QVERIFY(pantalla.contains(d->frameGeometry()));
    // The new size reaches the layouts through the window system.
    QTRY_VERIFY2(disseny::Retalls(*d).isEmpty(),
                 qPrintable(disseny::Retalls(*d).join(QStringLiteral("\n  "))));
    // The keypad's and the US layout's keys.
    Prem(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(ui::Escala(), 100);
    Prem(Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), 125);
    Prem(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), 100);
    Prem(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(ui::Escala(), 125);
    Prem(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), 100);
    // Back at the usual size, every window is as it was.
    QCOMPARE(f.form.size(), midaForm);
    QCOMPARE(d->size(), midaDialeg);
    QCOMPARE(enunciat.font().pointSizeF(), punts);
    d->close();
}

// The name dialog and the table choice open before the drill window: a
// child who needs large text enlarges them, and the drill window then
// appears at that size.
void TstVisualitza::ampliaDesDelPrimerDialeg()
{
    Sessio sessio(std::make_unique<AtzarGuionat>());
    TForm1 form(sessio);
    int nom = 0;
    int tria = 0;
    QuanAparegui([&](QWidget& d) {
        const QSize mida = d.size();
        Prem(Qt::Key_Plus, Qt::ControlModifier);
        nom = ui::Escala();
        QVERIFY(d.width() > mida.width());
        QuanAparegui([&](QWidget& t) {
            tria = ui::Escala();
            Prem(Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(ui::Escala(), 100);
            Prem(Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(ui::Escala(), 125);
            QTRY_VERIFY2(disseny::Retalls(t).isEmpty(),
                         qPrintable(disseny::Retalls(t).join(QStringLiteral("\n  "))));
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    form.FormCreate();
    QCOMPARE(nom, 125);
    QCOMPARE(tria, 125);
    MostraIActiva(form);
    QCOMPARE(ui::Escala(), 125);
    QVERIFY(Control<QAction>(form, "ActRedueix").isEnabled());
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    const QStringList retalls = disseny::Retalls(form);
    QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
}

void TstVisualitza::triesAEscala_data()
{
    QTest::addColumn<QByteArray>("grup"); // empty: the check box
    QTest::addColumn<int>("item");
    QTest::newRow("unes quantes taules") << QByteArray("RGGeneral") << 0;
    QTest::newRow("la taula del 3, Mai") << QByteArray("RG3") << 0;
    QTest::newRow("la taula del 9, Poc") << QByteArray("RG9") << 1;
    QTest::newRow("nomes la taula del 7") << QByteArray("RGTaules") << 7;
    QTest::newRow("torna a preguntar") << QByteArray() << 0;
}

// Each choice of the table choice is a fingertip wide and high at the usual
// size, over its circle and caption, and twice the size at twice the size,
// circle or box included.
void TstVisualitza::triesAEscala()
{
    QFETCH(QByteArray, grup);
    QFETCH(int, item);
    Finestra f;
    TFTria tria(f.sessio, &f.form);
    MostraIActiva(tria);
    ClicaRadio(tria, "RGGeneral", 1); // every table's own choice shown
    QAbstractButton* boto = grup.isEmpty()
                                ? &Control<QAbstractButton>(tria, "CBTornaAPreguntar")
                                : static_cast<QAbstractButton*>(
                                      Control<ui::GrupRadio>(tria, grup.constData()).boto(item));
    QVERIFY2(boto, qPrintable(QStringLiteral("%1 has no item %2").arg(grup).arg(item)));
    QVERIFY2(boto->isVisible(), qPrintable(boto->text() + " is hidden"));
    const MidesDeTria usual = Mides(*boto);
    QVERIFY2(usual.toc.width() >= 24 && usual.toc.height() >= 24,
             qPrintable(QStringLiteral("%1 x %2").arg(usual.toc.width()).arg(usual.toc.height())));
    QVERIFY(usual.toc.contains(usual.indicador));
    QVERIFY(boto->rect().contains(usual.toc));

    PosaAEscala(tria, 200);
    const MidesDeTria doble = Mides(*boto);
    const auto dues = [](int abans, int ara) { return std::abs(ara - 2 * abans) <= 2; };
    QVERIFY2(
        dues(usual.indicador.width(), doble.indicador.width()) &&
            dues(usual.indicador.height(), doble.indicador.height()),
        qPrintable(
            QStringLiteral("%1 x %2").arg(doble.indicador.width()).arg(doble.indicador.height())));
    QVERIFY2(dues(usual.toc.height(), doble.toc.height()),
             qPrintable(QString::number(doble.toc.height())));
    // The caption's width grows with its font, and some styles pad it by
    // pixels that do not grow: not always twice, but never much less.
    QVERIFY2(
        doble.toc.width() >= usual.toc.width() * 3 / 2,
        qPrintable(QStringLiteral("%1, from %2").arg(doble.toc.width()).arg(usual.toc.width())));

    // A press at the far corner of that area, away from circle and caption,
    // takes the choice.
    PosaAEscala(tria, 100);
    const bool abans = boto->isChecked();
    QTest::mouseClick(boto, Qt::LeftButton, {}, usual.toc.bottomRight() - QPoint(1, 1));
    QVERIFY(boto->isChecked() != abans);
    QTest::mouseClick(boto, Qt::LeftButton, {}, usual.toc.topLeft() + QPoint(1, 1));
    QCOMPARE(boto->isChecked(), grup.isEmpty() ? abans : !abans);
    tria.close();
}

void TstVisualitza::marquesAEscala_data()
{
    QTest::addColumn<QString>("estil");
    QTest::addColumn<bool>("radio");
    for (const char* estil : {"Fusion", "Windows", "de mida fixa"}) {
        QTest::addRow("%s, radio", estil) << QString::fromLatin1(estil) << true;
        QTest::addRow("%s, casella", estil) << QString::fromLatin1(estil) << false;
    }
}

// The dot of a chosen radio button and the mark of a ticked box grow with the
// circle or box that holds them, under every style: some draw them at a size
// of their own, whatever the room.
void TstVisualitza::marquesAEscala()
{
    QFETCH(QString, estil);
    QFETCH(bool, radio);
    QStyle* base = estil == u"de mida fixa" ? new MidaFixa : QStyleFactory::create(estil);
    QVERIFY2(base, qPrintable(estil));
    ui::Estil programa;
    programa.setBaseStyle(base);
    const auto primitiva = radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;
    // The extent of the mark, drawn in a text colour nothing else has.
    const auto marca = [&](int percent) {
        ui::PosaEscala(percent);
        const int costat = programa.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                      : QStyle::PM_IndicatorWidth);
        QStyleOptionButton opcio;
        opcio.rect = QRect(0, 0, costat, costat);
        opcio.state = QStyle::State_Enabled | QStyle::State_On;
        opcio.palette = QApplication::palette();
        opcio.palette.setColor(QPalette::Text, QColor(255, 0, 0));
        opcio.palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        QImage imatge(costat, costat, QImage::Format_ARGB32_Premultiplied);
        imatge.fill(Qt::transparent);
        QPainter pintor(&imatge);
        programa.drawPrimitive(primitiva, &opcio, &pintor);
        pintor.end();
        QRect tenyit;
        for (int y = 0; y < costat; ++y) {
            for (int x = 0; x < costat; ++x) {
                const QColor p = imatge.pixelColor(x, y);
                if (p.alpha() > 128 && p.red() > 120 && p.green() < 80 && p.blue() < 80)
                    tenyit |= QRect(x, y, 1, 1);
            }
        }
        return tenyit;
    };
    const QRect usual = marca(100);
    const QRect doble = marca(200);
    ui::PosaEscala(100);
    QVERIFY2(!usual.isEmpty(), "no mark drawn");
    const auto mida = [](const QRect& r) {
        return QStringLiteral("%1x%2").arg(r.width()).arg(r.height());
    };
    QVERIFY2(doble.width() >= usual.width() * 17 / 10 && doble.height() >= usual.height() * 17 / 10,
             qPrintable(mida(usual) + QStringLiteral(" at 100 %, ") + mida(doble) +
                        QStringLiteral(" at 200 %")));
}

// The help text's scroll bar grows with the program's size.
void TstVisualitza::barresAEscala()
{
    Finestra f;
    TFAjuda ajuda(&f.form);
    ajuda.Mostra();
    QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
    QScrollBar& barra = *Control<QTextEdit>(ajuda, "EdExplicacio").verticalScrollBar();
    QTRY_VERIFY(barra.isVisible());
    const int usual = barra.width();
    PosaAEscala(ajuda, 200);
    QTRY_COMPARE(barra.width(), 2 * usual);
    PosaAEscala(ajuda, 100);
    QTRY_COMPARE(barra.width(), usual);
}

void TstVisualitza::dinsDeLaPantalla_data()
{
    // Where the window starts, by how far its frame reaches past the
    // screen's right and bottom edges (negative: short of them), and where
    // its frame must end: against those edges, or where it was.
    QTest::addColumn<QPoint>("passa");
    QTest::addColumn<bool>("mou");
    QTest::newRow("past the right edge") << QPoint(40, -100) << true;
    QTest::newRow("past the bottom") << QPoint(-100, 25) << true;
    QTest::newRow("past both by one pixel") << QPoint(1, 1) << true;
    QTest::newRow("touching both edges") << QPoint(0, 0) << false;
    QTest::newRow("well inside") << QPoint(-100, -100) << false;
}

// A window kept on its screen moves just as far as it must: its frame ends
// on the screen's edge, neither past it nor short of it.
void TstVisualitza::dinsDeLaPantalla()
{
    QFETCH(QPoint, passa);
    QFETCH(bool, mou);
    QWidget finestra;
    const QRect lloc = finestra.screen()->availableGeometry();
    const QSize mida(400, 300);
    const QMargins marc = ui::Marc(finestra);
    const QSize ocupa = mida.grownBy(marc);
    const QPoint inici(lloc.right() + 1 - ocupa.width() + passa.x(),
                       lloc.bottom() + 1 - ocupa.height() + passa.y());
    finestra.move(inici);
    ui::DinsDeLaPantalla(finestra, mida);
    const QRect ara(finestra.pos(), ocupa);
    QVERIFY2(lloc.contains(ara), qPrintable(QStringLiteral("the frame at %1, %2 to %3, %4 is not "
                                                           "within the screen's %5 x %6")
                                                .arg(ara.left())
                                                .arg(ara.top())
                                                .arg(ara.right())
                                                .arg(ara.bottom())
                                                .arg(lloc.width())
                                                .arg(lloc.height())));
    if (!mou) {
        QCOMPARE(finestra.pos(), inici);
        return;
    }
    if (passa.x() > 0)
        QCOMPARE(ara.right(), lloc.right());
    if (passa.y() > 0)
        QCOMPARE(ara.bottom(), lloc.bottom());
}

void TstVisualitza::alCostat_data()
{
    QTest::addColumn<QRect>("pantalla");
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QRegion>("aLaVista");
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<QRect>("lloc");
    const QRect ampla(0, 0, 1920, 1040);
    const QRect mitjana(0, 0, 1024, 740);
    const QRect tota(mitjana);
    const QSize ajuda(500, 700);
    const QRegion camp(100, 200, 200, 30);
    QTest::newRow("a la dreta") << ampla << QRect(100, 135, 640, 400) << camp << ajuda
                                << QRect(740, 135, 500, 700);
    QTest::newRow("tocant la vora dreta")
        << ampla << QRect(100, 135, 1320, 400) << camp << ajuda << QRect(1420, 135, 500, 700);
    QTest::newRow("tocant la vora esquerra")
        << ampla << QRect(500, 100, 1400, 400) << QRegion(900, 300, 100, 30) << ajuda
        << QRect(0, 100, 500, 700);
    QTest::newRow("sense lloc a la dreta: a l'esquerra")
        << ampla << QRect(1200, 100, 640, 400) << QRegion(1300, 300, 100, 30) << ajuda
        << QRect(700, 100, 500, 700);
    QTest::newRow("a baix de tot: puja fins a cabre")
        << ampla << QRect(100, 700, 640, 300) << QRegion(300, 800, 100, 30) << ajuda
        << QRect(740, 340, 500, 700);
    QTest::newRow("en una pantalla d'un altre lloc")
        << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 640, 400) << QRegion(2100, 200, 100, 30)
        << ajuda << QRect(2560, 0, 500, 700);
    // Beside it, but not at its whole size.
    QTest::newRow("al costat, mes estreta")
        << mitjana << QRect(0, 0, 700, 740) << camp << ajuda << QRect(700, 0, 324, 700);
    QTest::newRow("a sota, mes baixa")
        << mitjana << QRect(0, 0, 800, 500) << camp << ajuda << QRect(524, 500, 500, 240);
    // The main window takes the whole screen: over what it leaves free.
    QTest::newRow("a la dreta del camp")
        << mitjana << tota << camp << ajuda << QRect(524, 0, 500, 700);
    QTest::newRow("el camp a la dreta: a l'esquerra del camp")
        << mitjana << tota << QRegion(600, 200, 200, 30) << ajuda << QRect(100, 0, 500, 700);
    QTest::newRow("el camp d'un costat a l'altre: a sota, mes baixa")
        << mitjana << QRect(0, 0, 1000, 600) << QRegion(50, 100, 900, 40) << ajuda
        << QRect(524, 140, 500, 600);
    QTest::newRow("el camp a baix: a sobre, mes baixa")
        << mitjana << QRect(0, 0, 1000, 700) << QRegion(50, 500, 900, 40) << ajuda
        << QRect(524, 0, 500, 500);
    // The answer, the tallies, the verdict and the buttons: the room right
    // of the verdict and under the tallies, down to the buttons.
    const QRegion drill = QRegion(50, 100, 300, 40) + QRegion(700, 100, 250, 60) +
                          QRegion(50, 200, 400, 30) + QRegion(0, 650, 1024, 60);
    QTest::newRow("entre el que s'ha de veure")
        << mitjana << tota << drill << ajuda << QRect(524, 160, 500, 490);
    QTest::newRow("sense lloc enlloc: a la mida minima, on tapa menys")
        << mitjana << QRect(0, 0, 1000, 700) << QRegion(50, 150, 900, 450) << ajuda
        << QRect(724, 0, 300, 200);
    QTest::newRow("mes gran que la pantalla, res a la vista")
        << mitjana << QRect(0, 0, 1000, 700) << QRegion() << QSize(1200, 900)
        << QRect(0, 0, 1024, 740);
    QTest::newRow("mes gran que la pantalla: sota el camp")
        << mitjana << QRect(0, 0, 1000, 700) << QRegion(50, 200, 900, 40) << QSize(1200, 900)
        << QRect(0, 240, 1024, 500);
}

// Where the help goes, on screens of each size: beside the main window where
// there is room, at its size or else smaller down to 300 x 200, and else over
// the main window but clear of what the learner must see there.
void TstVisualitza::alCostat()
{
    QFETCH(QRect, pantalla);
    QFETCH(QRect, principal);
    QFETCH(QRegion, aLaVista);
    QFETCH(QSize, mida);
    QFETCH(QRect, lloc);
    QCOMPARE(ui::AlCostat(principal, mida, QSize(300, 200), aLaVista, pantalla), lloc);
}

// F1 opens the help clear of the answer field, whole on the screen, at the
// usual size and at the largest the main window reaches.
void TstVisualitza::ajudaAlCostat()
{
    Finestra f;
    const QRect pantalla = f.form.screen()->availableGeometry();
    f.form.move(pantalla.topLeft());
    QTRY_COMPARE(f.form.frameGeometry().topLeft(), pantalla.topLeft());
    const auto obre = [&] {
        Prem(Qt::Key_F1);
        auto* ajuda = f.form.findChild<TFAjuda*>();
        QVERIFY(ajuda);
        QVERIFY(QTest::qWaitForWindowActive(ajuda));
        const QRect camp(f.resultat().mapToGlobal(QPoint(0, 0)), f.resultat().size());
        QVERIFY2(!ajuda->frameGeometry().intersects(camp),
                 qPrintable(QStringLiteral("%1 %2")
                                .arg(ui::Escala())
                                .arg(QDebug::toString(ajuda->frameGeometry()))));
        QVERIFY2(pantalla.contains(ajuda->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %: %2 on %3")
                                .arg(ui::Escala())
                                .arg(QDebug::toString(ajuda->frameGeometry()),
                                     QDebug::toString(pantalla))));
        ajuda->close();
        QTRY_VERIFY(f.form.isActiveWindow());
    };
    obre();
    for (int passos = 0; AmpliaOferta(f.form, passos);)
        Prem(Qt::Key_Plus, Qt::ControlModifier);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(ui::Escala() > 100, "\"Amplia\" was never offered");
    obre();
}

// The help opened at twice the size is, back at the usual size, as one
// opened there: its text as wide and its button as large. A help whose lines
// would run past the screen takes shorter lines.
void TstVisualitza::ajudaAQualsevolMida()
{
    Finestra f;
    TFAjuda usual(&f.form);
    usual.Mostra();
    const int amplada = Control<QTextEdit>(usual, "EdExplicacio").minimumWidth();
    const QSize boto = Control<QPushButton>(usual, "BtTancar").size();
    usual.close();
    ui::PosaEscala(200);
    TFAjuda gran(&f.form);
    gran.Mostra();
    auto& text = Control<QTextEdit>(gran, "EdExplicacio");
    auto& tancar = Control<QPushButton>(gran, "BtTancar");
    // Twice as wide, or, where that would run past the screen, as wide as
    // the screen allows.
    const bool finsALaVora =
        gran.frameGeometry().width() == gran.screen()->availableGeometry().width();
    QVERIFY2(std::abs(text.minimumWidth() - 2 * amplada) <= 2 ||
                 (finsALaVora && text.minimumWidth() < 2 * amplada),
             qPrintable(QString::number(text.minimumWidth())));
    QTRY_COMPARE(tancar.size(), 2 * boto);
    PosaAEscala(gran, 100);
    QVERIFY2(std::abs(text.minimumWidth() - amplada) <= 1,
             qPrintable(QString::number(text.minimumWidth())));
    QTRY_COMPARE(tancar.size(), boto);
}

void TstVisualitza::espaiAbansDeLesDreceres_data()
{
    QTest::addColumn<int>("escala");
    for (const int pas : ui::PassosDEscala)
        QTest::addRow("%d %%", pas) << pas;
}

// At every size each shortcut stands clear of its caption, as drawn, by two
// spaces at least: the menus, shown once at the usual size, are laid out
// again at the new one.
void TstVisualitza::espaiAbansDeLesDreceres()
{
    QFETCH(int, escala);
    Finestra f;
    const std::array<QMenu*, 2> menus{&Control<QMenu>(f.form, "MVisualitza"),
                                      &Control<QMenu>(f.form, "MAjuda")};
    const QPoint lloc = f.form.mapToGlobal(QPoint(0, 0));
    for (QMenu* menu : menus) {
        menu->popup(lloc);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->hide();
    }
    ui::PosaEscala(escala);
    for (QMenu* menu : menus) {
        menu->popup(lloc);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage imatge = menu->grab().toImage();
        DesaCaptura(*menu, QStringLiteral("menu-%1-%2").arg(menu->objectName()).arg(escala));
        const QFontMetrics lletra(menu->font());
        const int separacio = 2 * lletra.horizontalAdvance(QLatin1Char(' '));
        for (QAction* accio : menu->actions()) {
            if (accio->shortcut().isEmpty())
                continue;
            const QRect item = menu->actionGeometry(accio);
            const QColor fons = imatge.pixelColor(item.right() - 3, item.top() + 1);
            // The columns something is drawn in, the menu's frame apart: a
            // line along the edges of the first and last items.
            std::vector<int> tinta;
            const int dalt = item.top() + 2;
            const int baix = item.bottom() - 2;
            for (int x = item.left(); x <= item.right(); ++x) {
                int tenyits = 0;
                for (int y = dalt; y <= baix; ++y)
                    tenyits +=
                        std::abs(imatge.pixelColor(x, y).lightness() - fons.lightness()) > 40;
                if (tenyits > 0 && tenyits <= baix - dalt)
                    tinta.push_back(x);
            }
            const QString titol = accio->text().remove(QLatin1Char('&'));
            QVERIFY2(!tinta.empty(), qPrintable(titol));
            // A glyph's softened edge may reach a pixel past its advance.
            const int fiTitol = tinta.front() + lletra.horizontalAdvance(titol);
            const auto dinsDeLEspai = std::find_if(tinta.begin(), tinta.end(), [&](int x) {
                return x > fiTitol + 1 && x < fiTitol + separacio;
            });
            QVERIFY2(dinsDeLEspai == tinta.end(),
                     qPrintable(QStringLiteral("%1: drawn at %2, the caption ends at %3")
                                    .arg(titol)
                                    .arg(*dinsDeLEspai)
                                    .arg(fiTitol)));
            // The shortcut is there, whole, after the gap.
            QVERIFY2(tinta.back() >= fiTitol + separacio +
                                         lletra.horizontalAdvance(
                                             accio->shortcut().toString(QKeySequence::NativeText)) -
                                         2,
                     qPrintable(titol));
        }
        menu->hide();
    }
}

void TstVisualitza::pantallaTactil()
{
    // Deleting the device takes it off the list of input devices again.
    const std::unique_ptr<QPointingDevice> tactil(QTest::createTouchDevice());
    Finestra f;
    QVERIFY(Control<QAction>(f.form, "ActTeclat").isChecked());
    QVERIFY(f.visible("PnTeclat"));
    QVERIFY(TeclatActiu(f));
    QCOMPARE(ui::Escala(), 100);
}

QTEST_MAIN(TstVisualitza)
#include "tst_visualitza.moc"
