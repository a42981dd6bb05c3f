// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window, in every state, with short and long names and any count,
// under the desktop's usual font and larger ones, at every size the program
// can show at, and in a dark theme: no text is cut, covered or pushed out,
// and every text can be read against what lies behind it.
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/sobre.h"
#include "forms/taula.h"
#include "forms/tria.h"
#include "tests/suport/disseny.h"
#include "tests/suport/finestra.h"
#include "ui/ampliacio.h"
#include "ui/encaix.h"
#include "ui/estil.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <functional>

using namespace xifrolet;
using namespace conductor;

namespace {

// The table of 7, in any order, a missed product asked again: 7 x `factor`
// first.
Sessio TaulaDel7(int factor)
{
    Sessio sessio(std::make_unique<AtzarGuionat>(std::initializer_list<int>{factor},
                                                 AtzarGuionat::Despres::Lliure));
    sessio.TriaUnaTaula(7);
    sessio.PosaTipusPreguntes(QualsevolOrdre);
    sessio.PosaTornaAPreguntar(true);
    return sessio;
}

enum class Estat {
    Preguntant,
    Encertada,
    Fallada,
    FalladaAmbSolucio,
    NoEsUnNombre,
    TriaInicial,
    TriaTotesIgual,
    TriaAlgunes,
    TriaUnaTaula,
    TriaTornaAPreguntar,
    Informe,
    InformeAmbTotes,
    Nom,
    Sobre,
    Ajuda
};

const QString Ws = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
const QString MariaAntonia = QStringLiteral("Maria Antònia");
const QString MariaAntoniaPuig = QStringLiteral("Maria Antònia Puig");

// Opens the window in the state asked, with that name and that many products
// done, the main window with its number pad if asked, and hands it to `mira`.
void Obre(Estat estat, const QString& nom, int fetes, const std::function<void(QWidget&)>& mira,
          bool teclat = false)
{
    Sessio sessio = SessioLliure();
    switch (estat) {
    case Estat::Preguntant:
    case Estat::Encertada:
    case Estat::Fallada:
    case Estat::FalladaAmbSolucio:
    case Estat::NoEsUnNombre: {
        // 9 x 10, the widest statement, asked again in the session the About
        // box starts; after a second miss 9 x 3, whose hint is the longest.
        const int factor = estat == Estat::FalladaAmbSolucio ? 3 : 10;
        Finestra f{18, factor, 18, factor};
        // At every size, even where the screen would not hold the window.
        if (teclat)
            Control<QWidget>(f.form, "PnTeclat").show();
        f.sessio.PosaNom(nom.toStdString());
        f.sessio.PosaTornaAPreguntar(estat == Estat::FalladaAmbSolucio);
        QuanAparegui([](QWidget& d) { d.close(); });
        TriaDelMenu(f.form, "MAjuda", "MAjudaSobre"); // a session with the name
        // That many answered right beforehand, shown with the next check.
        for (int i = 0; i < fetes; ++i)
            f.sessio.Comprova(f.sorteig.ResultatCorrecte);
        if (estat == Estat::Encertada)
            f.respon(QString::number(f.producte()));
        if (estat == Estat::Fallada || estat == Estat::FalladaAmbSolucio)
            f.respon(QString::number(f.producte() + 1));
        if (estat == Estat::FalladaAmbSolucio) {
            PremAlt(Qt::Key_T);
            f.respon(QString::number(f.producte() + 1));
        }
        if (estat == Estat::NoEsUnNombre) {
            QApplication::clipboard()->setText(QStringLiteral("a7"));
            Prem(Qt::Key_V, Qt::ControlModifier);
            QuanAparegui([](QWidget& caixa) { caixa.close(); });
            Prem(Qt::Key_Return);
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        }
        mira(f.form);
        return;
    }
    case Estat::TriaInicial:
    case Estat::TriaTotesIgual:
    case Estat::TriaAlgunes:
    case Estat::TriaUnaTaula:
    case Estat::TriaTornaAPreguntar: {
        sessio.PosaTornaAPreguntar(estat == Estat::TriaTornaAPreguntar);
        TFTria tria(sessio, nullptr);
        MostraIActiva(tria);
        // The box with the tallest group above it.
        if (estat == Estat::TriaTornaAPreguntar)
            ClicaRadio(tria, "RGGeneral", 1);
        if (estat == Estat::TriaTotesIgual)
            ClicaRadio(tria, "RGGeneral", 0);
        if (estat == Estat::TriaAlgunes) {
            ClicaRadio(tria, "RGGeneral", 1);
            ClicaRadio(tria, "RG3", 1);
        }
        if (estat == Estat::TriaUnaTaula)
            ClicaRadio(tria, "RGTaules", 6);
        mira(tria);
        return;
    }
    case Estat::Informe:
    case Estat::InformeAmbTotes: {
        ResumDeSessio resum{
            nom.toStdString(), false, 0, fetes, fetes, CalculaPuntuacio(fetes, fetes), {}};
        if (estat == Estat::InformeAmbTotes) {
            for (int taula = 0; taula < 10; ++taula)
                for (int factor = 0; factor <= 10; ++factor)
                    resum.PerRepassar.push_back({taula, factor});
        }
        TFInformeFinal informe(resum, nullptr);
        MostraIActiva(informe);
        mira(informe);
        return;
    }
    case Estat::Nom: {
        TFNom dialeg(sessio, nullptr);
        MostraIActiva(dialeg);
        Escriu(nom);
        mira(dialeg);
        return;
    }
    case Estat::Sobre: {
        TAboutBox sobre(nullptr);
        MostraIActiva(sobre);
        mira(sobre);
        return;
    }
    case Estat::Ajuda: {
        TFAjuda ajuda(nullptr);
        ajuda.Mostra();
        QVERIFY(QTest::qWaitForWindowActive(&ajuda));
        mira(ajuda);
        return;
    }
    }
}

// Every window in every state at that font and that size of the program's,
// the main window with its number pad and without.
void AfegeixEstats(const QString& prefix, qreal punts, int escala = 100)
{
    struct Cas {
        const char* nom;
        Estat estat;
    };
    const Cas drill[] = {{"preguntant", Estat::Preguntant},
                         {"encertada", Estat::Encertada},
                         {"fallada", Estat::Fallada},
                         {"fallada dos cops", Estat::FalladaAmbSolucio},
                         {"no es un nombre", Estat::NoEsUnNombre}};
    const QString noms[] = {QString(), Ws, MariaAntoniaPuig};
    for (const Cas& cas : drill) {
        for (const QString& nom : noms) {
            for (const bool teclat : {false, true}) {
                QTest::addRow("%s, %s, %s%s", qPrintable(prefix), cas.nom,
                              nom.isEmpty() ? "anonim" : qPrintable(nom),
                              teclat ? ", amb teclat" : "")
                    << punts << escala << teclat << cas.estat << nom << 999;
            }
        }
    }
    const Cas tria[] = {{"tria inicial", Estat::TriaInicial},
                        {"tria totes igual", Estat::TriaTotesIgual},
                        {"tria algunes", Estat::TriaAlgunes},
                        {"tria una taula", Estat::TriaUnaTaula},
                        {"tria tornant a preguntar", Estat::TriaTornaAPreguntar}};
    for (const Cas& cas : tria)
        QTest::addRow("%s, %s", qPrintable(prefix), cas.nom)
            << punts << escala << false << cas.estat << QString() << 0;
    for (const QString& nom : {QString(), MariaAntonia, Ws, MariaAntoniaPuig}) {
        for (int fetes : {0, 9, 99, 1000}) {
            QTest::addRow("%s, informe, %s, %d", qPrintable(prefix),
                          nom.isEmpty() ? "anonim" : qPrintable(nom), fetes)
                << punts << escala << false << Estat::Informe << nom << fetes;
        }
    }
    // Every product missed: the list wraps, and scrolls if the screen is
    // too small for it.
    for (const QString& nom : {QString(), Ws})
        QTest::addRow("%s, informe amb les 110, %s", qPrintable(prefix),
                      nom.isEmpty() ? "anonim" : qPrintable(nom))
            << punts << escala << false << Estat::InformeAmbTotes << nom << 1000;
    for (const QString& nom : noms) {
        QTest::addRow("%s, nom, %s", qPrintable(prefix), nom.isEmpty() ? "buit" : qPrintable(nom))
            << punts << escala << false << Estat::Nom << nom << 0;
    }
    QTest::addRow("%s, sobre", qPrintable(prefix))
        << punts << escala << false << Estat::Sobre << QString() << 0;
    QTest::addRow("%s, ajuda", qPrintable(prefix))
        << punts << escala << false << Estat::Ajuda << QString() << 0;
}

// The windows that must fit on a small screen.
enum class Quina { Nom, Tria, Taula, TaulaAmbTeclat, TaulaAmbPista, InformeLlarg, Sobre, Ajuda };

// A frame as a window manager draws it: a title bar and thin borders.
const QMargins MarcDeProva(1, 26, 1, 6);

// The screens of a netbook, an old classroom monitor and a larger one,
// beside the usual one.
const QSize Pantalles[] = {{1024, 600}, {1024, 768}, {1280, 1024}};

QScreen* PantallaDe(const QSize& mida)
{
    for (QScreen* pantalla : QGuiApplication::screens()) {
        if (pantalla->geometry().size() == mida)
            return pantalla;
    }
    return nullptr;
}

// Puts a window not shown yet on `pantalla`, where it would appear on a
// screen at the desktop's corner. The drill window's design puts its left
// edge a pixel past the screen's, which the window manager takes back.
void Porta(QWidget& finestra, QScreen& pantalla)
{
    const QPoint lloc(std::max(0, finestra.x()), std::max(0, finestra.y()));
    finestra.setScreen(&pantalla);
    finestra.move(pantalla.availableGeometry().topLeft() + lloc);
}

// The steps the drill window reaches on that screen, one after the other.
QList<int> PassosPermesos(QScreen& pantalla)
{
    QList<int> passos;
    Sessio sessio = SessioLliure();
    TForm1 form(sessio);
    Porta(form, pantalla);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return passos;
    for (const int escala : ui::PassosDEscala) {
        if (!ui::CanviaEscala(escala))
            break;
        passos << escala;
    }
    ui::CanviaEscala(ui::PassosDEscala.front());
    return passos;
}

// A report with 30 products to practise, the widest ones, for a long name.
ResumDeSessio InformeLlarg()
{
    ResumDeSessio resum{Ws.toStdString(), false, 0, 1000, 10, CalculaPuntuacio(10, 1000), {}};
    for (int taula = 9; resum.PerRepassar.size() < 30; --taula) {
        for (int factor = 10; factor >= 0 && resum.PerRepassar.size() < 30; --factor)
            resum.PerRepassar.push_back({taula, factor});
    }
    return resum;
}

// Whether the window lies on `pantalla` with that frame, and shows every
// button whole; what it saw, where it does not.
QString NoHiCap(QWidget& finestra, const QScreen& pantalla, const QMargins& marc = MarcDeProva)
{
    const QRect lloc = pantalla.availableGeometry();
    const QRect ocupa(finestra.pos(), finestra.size().grownBy(marc));
    const QString nom = QString::fromLatin1(finestra.metaObject()->className());
    if (!lloc.contains(ocupa))
        return QStringLiteral("%1 at %2 %: %3,%4 %5 x %6 with its frame, on %7 x %8")
            .arg(nom)
            .arg(ui::Escala())
            .arg(ocupa.x())
            .arg(ocupa.y())
            .arg(ocupa.width())
            .arg(ocupa.height())
            .arg(lloc.width())
            .arg(lloc.height());
    for (const QPushButton* boto : finestra.findChildren<QPushButton*>()) {
        if (boto->isVisible() && boto->visibleRegion().boundingRect() != boto->rect())
            return nom + QStringLiteral(": ") + boto->objectName() + QStringLiteral(" cut");
    }
    return {};
}

// Brings each dialog, as it is about to show, to the screen `pantalla`, where
// it would appear on a desktop of that screen alone.
class PortaElsDialegs : public QObject {
public:
    explicit PortaElsDialegs(QScreen& pantalla) : m_pantalla(pantalla)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        auto* dialeg = qobject_cast<QDialog*>(objecte);
        if (event->type() == QEvent::Show && dialeg && dialeg->isWindow() &&
            dialeg->screen() != &m_pantalla)
            Porta(*dialeg, m_pantalla);
        return false;
    }

private:
    QScreen& m_pantalla;
};

// What the learner must see of the drill window: the question, the answer,
// the pad, the verdict and the hint, the tallies and the buttons.
const char* const ALaVista[] = {"LbPregunta",    "LbEnunciat",  "EResultat", "PnTeclat",
                                "LbFelicitacio", "LbPista",     "LbTotal",   "LbEncerts",
                                "BDAcord",       "BReintentar", "BUnAltre",  "BtTornarAComencar",
                                "BSortir"};

// Where a control shows something, in the screen's coordinates: of a text,
// the pixels its letters are drawn in, found in a picture of it.
QRect Vist(QWidget& control)
{
    const QPoint origen = control.mapToGlobal(QPoint(0, 0));
    if (!qobject_cast<QLabel*>(&control))
        return {origen, control.size()};
    const QImage imatge = control.grab().toImage();
    const QRgb fons = imatge.pixel(imatge.width() - 1, imatge.height() - 1);
    QRect tinta;
    for (int y = 0; y < imatge.height(); ++y) {
        for (int x = 0; x < imatge.width(); ++x) {
            if (imatge.pixel(x, y) != fons)
                tinta |= QRect(x, y, 1, 1);
        }
    }
    const qreal escala = imatge.devicePixelRatio();
    const QRect logic(QPoint(int(tinta.left() / escala), int(tinta.top() / escala)),
                      QPoint(int(tinta.right() / escala), int(tinta.bottom() / escala)));
    return logic.translated(origen);
}

// Where a label's text breaks its lines inside a phrase, the words a
// no-break space holds together, or runs past the label: each such line.
QStringList TrencatsDinsDUnaFrase(const QLabel& etiqueta)
{
    QStringList trencats;
    const QString text = etiqueta.text();
    QTextLayout disposicio(text, etiqueta.font());
    QTextOption opcio;
    opcio.setWrapMode(QTextOption::WordWrap);
    disposicio.setTextOption(opcio);
    const int amplada = etiqueta.contentsRect().width();
    disposicio.beginLayout();
    for (QTextLine linia = disposicio.createLine(); linia.isValid();
         linia = disposicio.createLine()) {
        linia.setLineWidth(amplada);
        const int inici = linia.textStart();
        const QString tros = text.mid(inici, linia.textLength());
        if (linia.naturalTextWidth() > amplada)
            trencats << QStringLiteral("%1: \"%2\" is wider than %3")
                            .arg(etiqueta.objectName(), tros)
                            .arg(amplada);
        if (inici > 0 && text.at(inici - 1) != u' ')
            trencats << QStringLiteral("%1: a line starts inside a phrase at \"%2\"")
                            .arg(etiqueta.objectName(), tros);
    }
    disposicio.endLayout();
    return trencats;
}

// The screen as the learner sees it: the drill window with the help over it.
void DesaPantalla(const QScreen& pantalla, const QList<QWidget*>& finestres, const QString& nom)
{
    const QRect lloc = pantalla.geometry();
    QImage imatge(lloc.size(), QImage::Format_RGB32);
    imatge.fill(Qt::darkCyan);
    QPainter pintor(&imatge);
    for (QWidget* finestra : finestres) {
        const QRect marc = finestra->frameGeometry().translated(-lloc.topLeft());
        pintor.fillRect(marc, Qt::darkGray);
        pintor.drawPixmap(finestra->geometry().topLeft() - lloc.topLeft(), finestra->grab());
    }
    pintor.end();
    DesaImatge(imatge, nom);
}

// How a learner reaches a window too large for the screen.
enum class Cami { NomAlMaxim, TaulaA175IRecomenca };

// The drill window with the number pad, at the moments it is tallest.
enum class Moment { Preguntant, Encertada, Solucio };

const char* const TeclesDelTeclat[] = {"BTecla0", "BTecla1", "BTecla2", "BTecla3",
                                       "BTecla4", "BTecla5", "BTecla6", "BTecla7",
                                       "BTecla8", "BTecla9", "BEsborra"};

// The pad's keys the window does not show whole.
QStringList TeclesTapades(QWidget& finestra)
{
    QStringList tapades;
    for (const char* nom : TeclesDelTeclat) {
        const auto& tecla = Control<QAbstractButton>(finestra, nom);
        if (!tecla.isVisible() || tecla.visibleRegion().boundingRect() != tecla.rect())
            tapades << QString::fromLatin1(nom);
    }
    return tapades;
}

// Ctrl++ until the program goes no larger, as many times at most as there
// are steps.
void AmpliaTantComPugui()
{
    for (int i = 0; i < int(ui::PassosDEscala.size()); ++i)
        Prem(Qt::Key_Plus, Qt::ControlModifier);
}

// The step after `percent`, or 0.
int PasSeguent(int percent)
{
    const auto pas = std::upper_bound(ui::PassosDEscala.begin(), ui::PassosDEscala.end(), percent);
    return pas == ui::PassosDEscala.end() ? 0 : *pas;
}

} // namespace

Q_DECLARE_METATYPE(Estat)
Q_DECLARE_METATYPE(Quina)
Q_DECLARE_METATYPE(Cami)
Q_DECLARE_METATYPE(Moment)

class TstDisseny : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void resNoEsRetalla_data();
    void resNoEsRetalla();
    void contrastAmbTemaFosc_data();
    void contrastAmbTemaFosc();
    void glifsAmbTemaFosc_data();
    void glifsAmbTemaFosc();
    void cerclesAmbTemaFosc();
    void capALaPantalla_data();
    void capALaPantalla();
    void capDespresDAmpliar_data();
    void capDespresDAmpliar();
    void ajudaNoTapa_data();
    void ajudaNoTapa();
    void informeALaVista_data();
    void informeALaVista();
    void teclatAUnaMidaMesGran_data();
    void teclatAUnaMidaMesGran();
    void teclatBaixaFinsOnHiCap_data();
    void teclatBaixaFinsOnHiCap();

private:
    QFont m_lletraDelEscriptori;
    QPalette m_paleta;
};

void TstDisseny::initTestCase()
{
    QApplication::setStyle(new ui::Estil); // what the windows look like in the program
    m_lletraDelEscriptori = QApplication::font();
    m_paleta = QApplication::palette();
}

void TstDisseny::cleanup()
{
    ui::PosaEscala(ui::PassosDEscala.front());
    ui::PosaMarcMinim({});
    QApplication::setFont(m_lletraDelEscriptori);
    QApplication::setPalette(m_paleta);
}

void TstDisseny::resNoEsRetalla_data()
{
    QTest::addColumn<qreal>("punts"); // the desktop's font size
    QTest::addColumn<int>("escala");  // the size the program shows at, in percent
    QTest::addColumn<bool>("teclat");
    QTest::addColumn<Estat>("estat");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("fetes");
    AfegeixEstats(QStringLiteral("lletra usual"), m_lletraDelEscriptori.pointSizeF());
    for (int punts : {12, 14, 16})
        AfegeixEstats(QStringLiteral("%1 pt").arg(punts), punts);
    for (const int escala : ui::PassosDEscala) {
        if (escala != ui::PassosDEscala.front())
            AfegeixEstats(QStringLiteral("%1 %").arg(escala), m_lletraDelEscriptori.pointSizeF(),
                          escala);
    }
}

void TstDisseny::resNoEsRetalla()
{
    QFETCH(qreal, punts);
    QFETCH(int, escala);
    QFETCH(bool, teclat);
    QFETCH(Estat, estat);
    QFETCH(QString, nom);
    QFETCH(int, fetes);
    QFont lletra = m_lletraDelEscriptori;
    lletra.setPointSizeF(punts);
    QApplication::setFont(lletra);
    ui::PosaEscala(escala);
    Obre(
        estat, nom, fetes,
        [estat, escala](QWidget& finestra) {
            const QStringList retalls = disseny::Retalls(finestra);
            QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
            const QStringList petites = disseny::LletresMesPetites(finestra);
            QVERIFY2(petites.isEmpty(), qPrintable(petites.join(QStringLiteral("\n  "))));
            // At the usual size: a larger one is the learner's choice, up to
            // what the main window leaves room for.
            if (estat == Estat::InformeAmbTotes && escala == ui::PassosDEscala.front()) {
                // The report keeps to its screen, and on a small laptop's
                // 1024 x 600 screen too: there it is made that short, and every
                // product still shows, by scrolling.
                // (A HiDPI screen of the same pixels is too small for any window.)
                const QRect pantalla = finestra.screen()->availableGeometry();
                if (pantalla.height() >= 600)
                    QVERIFY(pantalla.contains(finestra.frameGeometry()));
                const QSize marc = finestra.frameGeometry().size() - finestra.size();
                QVERIFY2(finestra.width() + marc.width() <= 1024,
                         qPrintable(QString::number(finestra.width() + marc.width())));
                const int alcada = 600 - marc.height();
                finestra.resize(finestra.width(), alcada);
                QTRY_COMPARE(finestra.height(), alcada);
                finestra.layout()->activate();
                // The list's scroll bar, as it appears, narrows what it shows.
                QTRY_VERIFY2(disseny::Retalls(finestra).isEmpty(),
                             qPrintable(disseny::Retalls(finestra).join(QStringLiteral("\n  "))));
                auto& area = Control<QScrollArea>(finestra, "SbPerRepassar");
                auto& etiqueta = Control<QLabel>(finestra, "LbPerRepassar");
                QVERIFY(etiqueta.isVisible());
                QVERIFY(etiqueta.text().endsWith(u"9\u00a0x\u00a010\u00a0=\u00a090."));
                QTRY_VERIFY(etiqueta.height() >= etiqueta.heightForWidth(etiqueta.width()));
                QVERIFY(etiqueta.width() <= area.viewport()->width());
            }
        },
        teclat);
}

void TstDisseny::contrastAmbTemaFosc_data()
{
    QTest::addColumn<qreal>("punts");
    QTest::addColumn<int>("escala");
    QTest::addColumn<bool>("teclat");
    QTest::addColumn<Estat>("estat");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("fetes");
    AfegeixEstats(QStringLiteral("fosc"), m_lletraDelEscriptori.pointSizeF());
}

void TstDisseny::contrastAmbTemaFosc()
{
    QFETCH(bool, teclat);
    QFETCH(Estat, estat);
    QFETCH(QString, nom);
    QFETCH(int, fetes);
    QApplication::setPalette(disseny::PaletaFosca());
    Obre(
        estat, nom, fetes,
        [](QWidget& finestra) {
            const QStringList febles = disseny::ContrastsFebles(finestra);
            QVERIFY2(febles.isEmpty(), qPrintable(febles.join(QStringLiteral("\n  "))));
            // Nor is anything cut in the dark theme's window.
            const QStringList retalls = disseny::Retalls(finestra);
            QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
        },
        teclat);
}

// What is not text must still show: the glyphs on the buttons (check mark,
// round arrow, cross) and the circles of the radio buttons, at 3:1 or more
// against what lies behind them.
void TstDisseny::glifsAmbTemaFosc_data()
{
    QTest::addColumn<Estat>("estat");
    QTest::addColumn<QByteArray>("boto");
    QTest::newRow("creu de l'informe") << Estat::Informe << QByteArray("BitBtn1");
    QTest::newRow("d'acord del nom") << Estat::Nom << QByteArray("BtDAcord");
    QTest::newRow("tornar-hi de la taula") << Estat::Fallada << QByteArray("BReintentar");
}

void TstDisseny::glifsAmbTemaFosc()
{
    QFETCH(Estat, estat);
    QFETCH(QByteArray, boto);
    QApplication::setPalette(disseny::PaletaFosca());
    Obre(estat, QString(), 0, [&boto](QWidget& finestra) {
        auto& glif = Control<QPushButton>(finestra, boto.constData());
        const QImage dibuix = glif.icon().pixmap(glif.iconSize()).toImage();
        QVERIFY(!dibuix.isNull());
        const double contrast =
            disseny::ContrastDelDibuix(dibuix, glif.palette().color(QPalette::Button));
        QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1:1").arg(contrast)));
        // Drawn on nothing: the button shows around it.
        QCOMPARE(qAlpha(dibuix.pixel(0, 0)), 0);
    });
}

void TstDisseny::cerclesAmbTemaFosc()
{
    QApplication::setPalette(disseny::PaletaFosca());
    Obre(Estat::TriaAlgunes, QString(), 0, [](QWidget& tria) {
        const QStringList febles = disseny::CerclesFebles(tria);
        QVERIFY2(febles.isEmpty(), qPrintable(febles.join(QStringLiteral("\n  "))));
    });
}

// On a netbook's screen and larger ones, at every step the drill window
// allows there, each window lies on the screen, frame and all, and shows
// everything: what does not fit scrolls inside it.
void TstDisseny::capALaPantalla_data()
{
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<int>("escala");
    QTest::addColumn<Quina>("quina");
    struct Cas {
        const char* nom;
        Quina quina;
    };
    const Cas finestres[] = {{"nom", Quina::Nom},
                             {"tria", Quina::Tria},
                             {"taula", Quina::Taula},
                             {"taula amb teclat", Quina::TaulaAmbTeclat},
                             {"taula amb teclat i pista", Quina::TaulaAmbPista},
                             {"informe amb 30", Quina::InformeLlarg},
                             {"sobre", Quina::Sobre},
                             {"ajuda", Quina::Ajuda}};
    ui::PosaMarcMinim(MarcDeProva);
    int pantalles = 0;
    for (const QSize& mida : Pantalles) {
        QScreen* pantalla = PantallaDe(mida);
        // On a HiDPI screen of the same pixels there is no such screen.
        if (!pantalla)
            continue;
        ++pantalles;
        const QList<int> passos = PassosPermesos(*pantalla);
        QVERIFY2(!passos.isEmpty(),
                 qPrintable(QStringLiteral("%1 x %2: the usual size does not fit")
                                .arg(mida.width())
                                .arg(mida.height())));
        for (const int escala : passos) {
            for (const Cas& cas : finestres)
                QTest::addRow("%dx%d, %d %%, %s", mida.width(), mida.height(), escala, cas.nom)
                    << mida << escala << cas.quina;
        }
    }
    ui::PosaMarcMinim({});
    if (pantalles == 0)
        QTest::newRow("cap pantalla petita") << QSize() << 100 << Quina::Taula;
}

void TstDisseny::capALaPantalla()
{
    QFETCH(QSize, mida);
    QFETCH(int, escala);
    QFETCH(Quina, quina);
    // Scaled, as on a HiDPI desktop, the screens of those pixels are smaller;
    // and only tests/pantalles.json, handed to the offscreen platform, adds
    // them.
    if (mida.isEmpty() && QGuiApplication::primaryScreen()->devicePixelRatio() > 1)
        QSKIP("no screen of these sizes in device-independent pixels");
    if (mida.isEmpty() && !qEnvironmentVariable("QT_QPA_PLATFORM").contains(u"configfile="))
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    QScreen* pantalla = PantallaDe(mida);
    QVERIFY(pantalla);
    ui::PosaMarcMinim(MarcDeProva);
    const auto comprova = [pantalla](QWidget& finestra) {
        const QRect lloc = pantalla->availableGeometry();
        QCOMPARE(finestra.screen(), pantalla);
        const QRect ocupa(finestra.pos(), finestra.size().grownBy(MarcDeProva));
        QVERIFY2(lloc.contains(ocupa), qPrintable(QStringLiteral("%1,%2 %3 x %4 with its frame")
                                                      .arg(ocupa.x())
                                                      .arg(ocupa.y())
                                                      .arg(ocupa.width())
                                                      .arg(ocupa.height())));
        finestra.layout()->activate();
        const QStringList retalls = disseny::Retalls(finestra);
        QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
        // Whatever scrolls, the buttons stay in view.
        for (const QPushButton* boto : finestra.findChildren<QPushButton*>()) {
            if (boto->isVisible())
                QVERIFY2(boto->visibleRegion().boundingRect() == boto->rect(),
                         qPrintable(boto->objectName()));
        }
    };
    Sessio sessio = SessioLliure();
    switch (quina) {
    case Quina::Taula:
    case Quina::TaulaAmbTeclat:
    case Quina::TaulaAmbPista: {
        const bool ambTeclat = quina != Quina::Taula;
        // 7 x 8, whose hint is among the longest.
        Sessio guionada = TaulaDel7(8);
        TForm1 form(guionada);
        Porta(form, *pantalla);
        MostraIActiva(form);
        QVERIFY(ui::CanviaEscala(escala));
        auto& teclat = Control<QAction>(form, "ActTeclat");
        if (teclat.isChecked() != ambTeclat)
            teclat.trigger();
        QCOMPARE(Control<QWidget>(form, "PnTeclat").isVisible(), ambTeclat);
        if (quina == Quina::TaulaAmbPista) {
            // Missed twice: the right product and, beneath it, its hint,
            // the tallest the window grows.
            Control<QLineEdit>(form, "EResultat").setFocus();
            Escriu(QStringLiteral("99"));
            Prem(Qt::Key_Return);
            Control<QPushButton>(form, "BReintentar").click();
            Escriu(QStringLiteral("99"));
            Prem(Qt::Key_Return);
            QVERIFY2(Control<QWidget>(form, "LbPista").isVisible(), "no hint after two misses");
        }
        comprova(form);
        return;
    }
    case Quina::Nom: {
        ui::PosaEscala(escala);
        TFNom nom(sessio, nullptr);
        Porta(nom, *pantalla);
        MostraIActiva(nom);
        Escriu(Ws);
        comprova(nom);
        return;
    }
    case Quina::Tria: {
        ui::PosaEscala(escala);
        sessio.PosaTornaAPreguntar(true);
        TFTria tria(sessio, nullptr);
        Porta(tria, *pantalla);
        MostraIActiva(tria);
        ClicaRadio(tria, "RGGeneral", 1);
        comprova(tria);
        return;
    }
    case Quina::InformeLlarg: {
        ui::PosaEscala(escala);
        TFInformeFinal informe(InformeLlarg(), nullptr);
        Porta(informe, *pantalla);
        MostraIActiva(informe);
        comprova(informe);
        // The list takes the report's whole width under its lines, and holds
        // every product, scrolling if it must.
        auto& area = Control<QScrollArea>(informe, "SbPerRepassar");
        auto& etiqueta = Control<QLabel>(informe, "LbPerRepassar");
        QVERIFY(area.isVisible());
        const QWidget& linies = *area.parentWidget();
        const QMargins marges = linies.layout()->contentsMargins();
        QTRY_COMPARE(area.width(), linies.width() - marges.left() - marges.right());
        QVERIFY(area.y() > Control<QWidget>(informe, "Image1").geometry().bottom());
        QVERIFY(etiqueta.width() <= area.viewport()->width());
        QTRY_VERIFY(etiqueta.height() >= etiqueta.heightForWidth(etiqueta.width()));
        return;
    }
    case Quina::Sobre: {
        ui::PosaEscala(escala);
        TAboutBox sobre(nullptr);
        Porta(sobre, *pantalla);
        MostraIActiva(sobre);
        comprova(sobre);
        return;
    }
    case Quina::Ajuda: {
        ui::PosaEscala(escala);
        TFAjuda ajuda(nullptr);
        Porta(ajuda, *pantalla);
        ajuda.Mostra();
        QVERIFY(QTest::qWaitForWindowActive(&ajuda));
        comprova(ajuda);
        return;
    }
    }
}

// Made larger from one window, the program never opens the next one past
// the screen's edge: it opens at the largest step at which it fits.
void TstDisseny::capDespresDAmpliar_data()
{
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<Cami>("cami");
    QTest::newRow("1280x1024, el nom a la mida mes gran, la tria i la taula")
        << QSize(1280, 1024) << Cami::NomAlMaxim;
    QTest::newRow("1024x600, el nom a la mida mes gran, la tria i la taula")
        << QSize(1024, 600) << Cami::NomAlMaxim;
    QTest::newRow("1024x600, la taula a 175 %, tornar a comencar")
        << QSize(1024, 600) << Cami::TaulaA175IRecomenca;
}

void TstDisseny::capDespresDAmpliar()
{
    QFETCH(QSize, mida);
    QFETCH(Cami, cami);
    QScreen* pantalla = PantallaDe(mida);
    if (!pantalla)
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    ui::PosaMarcMinim(MarcDeProva);
    const PortaElsDialegs porta(*pantalla);
    QStringList fora;
    const auto mira = [&fora, pantalla](QWidget& finestra) {
        finestra.layout()->activate();
        if (const QString error = NoHiCap(finestra, *pantalla); !error.isEmpty())
            fora << error;
    };
    Sessio sessio = SessioLliure();
    TForm1 form(sessio);
    Porta(form, *pantalla);
    if (cami == Cami::NomAlMaxim) {
        QuanAparegui([&](QWidget& nom) {
            for (int i = 0; i < int(ui::PassosDEscala.size()); ++i)
                Prem(Qt::Key_Plus, Qt::ControlModifier);
            mira(nom);
            QuanAparegui([&](QWidget& tria) {
                mira(tria);
                Prem(Qt::Key_Return);
            });
            Prem(Qt::Key_Return);
        });
        form.FormCreate();
        MostraIActiva(form);
        mira(form);
    } else {
        MostraIActiva(form);
        for (int i = 0; i < 3; ++i)
            Prem(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ui::Escala(), 175);
        QuanAparegui([&](QWidget& informe) {
            mira(informe);
            QuanAparegui([&](QWidget& tria) {
                mira(tria);
                Prem(Qt::Key_Return);
            });
            Prem(Qt::Key_Return);
        });
        TriaDelMenu(form, "MFitxer", "ActTornarAComencar");
        mira(form);
    }
    QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QStringLiteral("\n  "))));
}

// Help opened over the drill at a large size, after a second miss, and the
// size stepped up and down while it is open: at each step it lies whole on
// the screen and covers nothing the learner must see.
void TstDisseny::ajudaNoTapa_data()
{
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<int>("escala"); // 0: the largest step the screen allows
    QTest::addColumn<bool>("teclat");
    QTest::newRow("1280x1024, 200 %") << QSize(1280, 1024) << 200 << false;
    QTest::newRow("1280x1024, 200 %, amb teclat") << QSize(1280, 1024) << 200 << true;
    QTest::newRow("1024x600, la mida mes gran") << QSize(1024, 600) << 0 << false;
    QTest::newRow("1024x600, la mida mes gran, amb teclat") << QSize(1024, 600) << 0 << true;
}

void TstDisseny::ajudaNoTapa()
{
    QFETCH(QSize, mida);
    QFETCH(int, escala);
    QFETCH(bool, teclat);
    QScreen* pantalla = PantallaDe(mida);
    if (!pantalla)
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    ui::PosaMarcMinim(MarcDeProva);
    // 7 x 0, missed twice: its right product and, beneath it, its hint.
    Sessio guionada = TaulaDel7(0);
    TForm1 form(guionada);
    Porta(form, *pantalla);
    MostraIActiva(form);
    if (teclat)
        Control<QAction>(form, "ActTeclat").setChecked(true);
    for (int passos = 0; passos < int(ui::PassosDEscala.size()) && ui::Escala() != escala;
         ++passos) {
        if (!ui::AmpliaElPrograma())
            break;
    }
    QVERIFY2(escala == 0 || ui::Escala() == escala, qPrintable(QString::number(ui::Escala())));
    const QString nom = QStringLiteral("ajuda-sobre-%1x%2%3")
                            .arg(mida.width())
                            .arg(mida.height())
                            .arg(teclat ? QStringLiteral("-teclat") : QString());
    Control<QLineEdit>(form, "EResultat").setFocus();
    Escriu(QStringLiteral("99"));
    Prem(Qt::Key_Return);
    Control<QPushButton>(form, "BReintentar").click();
    Escriu(QStringLiteral("99"));
    Prem(Qt::Key_Return);
    const QString veredicte = Control<QLabel>(form, "LbFelicitacio").text();
    QVERIFY2(veredicte.endsWith(u"7\u00a0x\u00a00\u00a0=\u00a00"), qPrintable(veredicte));
    QVERIFY2(Control<QWidget>(form, "LbPista").isVisible(), "no hint after two misses");
    Prem(Qt::Key_F1);
    auto* ajuda = form.findChild<TFAjuda*>();
    QVERIFY(ajuda);
    QVERIFY(QTest::qWaitForWindowActive(ajuda));
    const auto comprova = [&](const char* quan) {
        const QRect lloc = ajuda->frameGeometry();
        const QRect ocupa(ajuda->pos(), ajuda->size().grownBy(MarcDeProva));
        QVERIFY2(pantalla->availableGeometry().contains(ocupa.united(lloc)),
                 qPrintable(QStringLiteral("%1 at %2 %: the help at %3 with its frame")
                                .arg(quan)
                                .arg(ui::Escala())
                                .arg(QDebug::toString(ocupa))));
        for (const char* control : ALaVista) {
            QWidget& vist = Control<QWidget>(form, control);
            if (!vist.isVisible())
                continue;
            const QRect global = Vist(vist);
            QVERIFY2(
                !ocupa.united(lloc).intersects(global),
                qPrintable(QStringLiteral("%1 at %2 %: the help at %3 covers %4 at %5")
                               .arg(quan)
                               .arg(ui::Escala())
                               .arg(QDebug::toString(ocupa), control, QDebug::toString(global))));
        }
        // Never squeezed past being read: its lines and its button whole.
        const QStringList retalls = disseny::Retalls(*ajuda);
        QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
    };
    const auto desa = [&] {
        DesaPantalla(*pantalla, {&form, ajuda}, nom + QStringLiteral("-%1").arg(ui::Escala()));
    };
    desa();
    comprova("opened");
    if (QTest::currentTestFailed())
        return;
    // No larger size fits: the program stays as it is, and so does the help.
    const int oberta = ui::Escala();
    const QRect lloc = ajuda->frameGeometry();
    Prem(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), oberta);
    QCOMPARE(ajuda->frameGeometry(), lloc);
    for (int passos = 0; passos < int(ui::PassosDEscala.size()) && ui::Escala() > 100; ++passos) {
        Prem(Qt::Key_Minus, Qt::ControlModifier);
        comprova("stepped down");
        if (QTest::currentTestFailed())
            return;
        desa();
    }
    QCOMPARE(ui::Escala(), 100);
    for (int passos = 0; passos < int(ui::PassosDEscala.size()) && ui::Escala() < oberta;
         ++passos) {
        Prem(Qt::Key_Plus, Qt::ControlModifier);
        comprova("stepped up");
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(ui::Escala(), oberta);
}

// At every step on each small screen, the largest included, and on a
// netbook's at larger desktop fonts, the report with a long list to practise
// and a grid of all ten tables lies whole on the screen, its list's first
// line in view; a list that scrolls has a scroll bar a finger can take; the
// grid is never cut at its side and scrolls to its legend; and no line of
// the report breaks inside a phrase.
void TstDisseny::informeALaVista_data()
{
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<int>("escala");
    QTest::addColumn<qreal>("punts"); // 0: the desktop's usual font
    ui::PosaMarcMinim(MarcDeProva);
    int pantalles = 0;
    for (const QSize& mida : Pantalles) {
        QScreen* pantalla = PantallaDe(mida);
        if (!pantalla)
            continue;
        ++pantalles;
        for (const int escala : PassosPermesos(*pantalla))
            QTest::addRow("%dx%d, %d %%", mida.width(), mida.height(), escala)
                << mida << escala << 0.0;
    }
    ui::PosaMarcMinim({});
    if (pantalles == 0)
        QTest::newRow("cap pantalla petita") << QSize() << 100 << 0.0;
    for (const qreal punts : {12.0, 16.0})
        QTest::addRow("1024x600, 100 %%, %g pt", punts) << QSize(1024, 600) << 100 << punts;
}

void TstDisseny::informeALaVista()
{
    QFETCH(QSize, mida);
    QFETCH(int, escala);
    QFETCH(qreal, punts);
    QScreen* pantalla = PantallaDe(mida);
    if (!pantalla)
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    if (punts > 0) {
        QFont lletra = m_lletraDelEscriptori;
        lletra.setPointSizeF(punts);
        QApplication::setFont(lletra);
    }
    ui::PosaMarcMinim(MarcDeProva);
    ui::PosaEscala(escala);
    TFInformeFinal informe(InformeLlarg(), nullptr);
    Porta(informe, *pantalla);
    MostraIActiva(informe);
    informe.layout()->activate();
    if (mida == QSize(1024, 600))
        DesaCaptura(informe, punts > 0 ? QStringLiteral("informe-1024x600-%1pt").arg(punts)
                                       : QStringLiteral("informe-1024x600-%1").arg(escala));
    // Where it does not fit at that size, it opens at the largest that fits.
    QVERIFY2(ui::Escala() <= escala && ui::Escala() >= escala - 25,
             qPrintable(QStringLiteral("at %1 %").arg(ui::Escala())));
    const QRect ocupa(informe.pos(), informe.size().grownBy(MarcDeProva));
    QVERIFY2(pantalla->availableGeometry().contains(ocupa), qPrintable(QDebug::toString(ocupa)));
    auto& area = Control<QScrollArea>(informe, "SbPerRepassar");
    auto& llista = Control<QLabel>(informe, "LbPerRepassar");
    // The list's first line: shown through the list's area, and that area
    // inside the window.
    const QRect primera(0, 0, llista.width(), llista.fontMetrics().lineSpacing());
    QTRY_VERIFY2(llista.visibleRegion().contains(primera),
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(QDebug::toString(primera),
                                     QDebug::toString(llista.visibleRegion().boundingRect()))));
    const QRect vista(area.viewport()->mapTo(&informe, QPoint(0, 0)), area.viewport()->size());
    QVERIFY2(informe.rect().contains(vista), qPrintable(QDebug::toString(vista)));
    // A fingertip: 24 pixels at the usual size, the least target WCAG 2.2
    // asks for, grown with the program's size as everything the child
    // presses is.
    QScrollBar& barra = *area.verticalScrollBar();
    if (barra.isVisible()) {
        const int dit = qRound(24 * ui::Escala() / 100.0);
        QVERIFY2(barra.width() >= dit,
                 qPrintable(QStringLiteral("%1 wide, under %2").arg(barra.width()).arg(dit)));
        // And it scrolls: its end comes into view.
        barra.setValue(barra.maximum());
        const QRect darrera(0, llista.height() - llista.fontMetrics().lineSpacing(), llista.width(),
                            llista.fontMetrics().lineSpacing());
        QTRY_VERIFY(llista.visibleRegion().contains(darrera));
    }
    // The grid: in the window, whole across, and down to its legend's last
    // line, scrolling if it must.
    auto& areaGraella = Control<QScrollArea>(informe, "SbGraella");
    auto& graella = Control<QWidget>(informe, "Graella");
    const QRect vistaGraella(areaGraella.viewport()->mapTo(&informe, QPoint(0, 0)),
                             areaGraella.viewport()->size());
    QVERIFY2(informe.rect().contains(vistaGraella), qPrintable(QDebug::toString(vistaGraella)));
    QVERIFY2(graella.sizeHint().width() <= areaGraella.viewport()->width(),
             qPrintable(QStringLiteral("the grid needs %1 px across, its area shows %2")
                            .arg(graella.sizeHint().width())
                            .arg(areaGraella.viewport()->width())));
    QScrollBar& barraGraella = *areaGraella.verticalScrollBar();
    barraGraella.setValue(barraGraella.maximum());
    const QRect peu(0, graella.sizeHint().height() - 1, graella.sizeHint().width(), 1);
    QTRY_VERIFY2(graella.visibleRegion().contains(peu),
                 qPrintable(QDebug::toString(graella.visibleRegion().boundingRect())));
    QStringList trencats;
    for (const QLabel* etiqueta : informe.findChildren<QLabel*>()) {
        if (etiqueta->isVisible() && etiqueta->wordWrap())
            trencats << TrencatsDinsDUnaFrase(*etiqueta);
    }
    QVERIFY2(trencats.isEmpty(), qPrintable(trencats.join(QStringLiteral("\n  "))));
}

// On a netbook's screen the number pad leaves room for a size larger than
// the usual one: the program goes there, the whole window on the screen,
// every key of the pad and every button whole, and stays there through a
// question where the desktop's panel leaves room for the praise and the
// hint too. Where it does not, they bring the size down, the window still
// whole on the screen.
void TstDisseny::teclatAUnaMidaMesGran_data()
{
    QTest::addColumn<QMargins>("marc"); // the frame, and a panel beneath the windows
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("minima"); // the least size the program may come down to
    struct Plafo {
        const char* nom;
        int alcada;
        int minima;
    };
    for (const Plafo& plafo : {Plafo{"sense plafo", 0, 125}, Plafo{"plafo de 32", 32, 125},
                               Plafo{"plafo de 40", 40, 100}}) {
        const QMargins marc = MarcDeProva + QMargins(0, 0, 0, plafo.alcada);
        QTest::addRow("%s, preguntant", plafo.nom) << marc << Moment::Preguntant << 125;
        QTest::addRow("%s, encertada", plafo.nom) << marc << Moment::Encertada << plafo.minima;
        QTest::addRow("%s, fallada dos cops", plafo.nom) << marc << Moment::Solucio << plafo.minima;
    }
}

void TstDisseny::teclatAUnaMidaMesGran()
{
    QFETCH(QMargins, marc);
    QFETCH(Moment, moment);
    QFETCH(int, minima);
    QScreen* pantalla = PantallaDe({1024, 600});
    if (!pantalla)
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    ui::PosaMarcMinim(marc);
    // 7 x 8, whose hint is among the longest.
    Sessio sessio = TaulaDel7(8);
    TForm1 form(sessio);
    Porta(form, *pantalla);
    MostraIActiva(form);
    TriaDelMenu(form, "MVisualitza", "ActTeclat");
    QVERIFY(Control<QWidget>(form, "PnTeclat").isVisible());
    AmpliaTantComPugui();
    QVERIFY2(ui::Escala() >= 125,
             qPrintable(QStringLiteral("only %1 % with the pad").arg(ui::Escala())));
    auto& resultat = Control<QLineEdit>(form, "EResultat");
    if (moment == Moment::Encertada) {
        Control<QAbstractButton>(form, "BTecla5").click();
        Control<QAbstractButton>(form, "BTecla6").click();
        Prem(Qt::Key_Return);
        QVERIFY(Control<QWidget>(form, "LbFelicitacio").isVisible());
    }
    if (moment == Moment::Solucio) {
        resultat.setFocus();
        Escriu(QStringLiteral("99"));
        Prem(Qt::Key_Return);
        Control<QPushButton>(form, "BReintentar").click();
        Escriu(QStringLiteral("99"));
        Prem(Qt::Key_Return);
        QVERIFY2(Control<QWidget>(form, "LbPista").isVisible(), "no hint after two misses");
    }
    const int escala = ui::Escala();
    QVERIFY2(escala >= minima, qPrintable(QStringLiteral("down to %1 %").arg(escala)));
    form.layout()->activate();
    const QString error = NoHiCap(form, *pantalla, marc);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList tapades = TeclesTapades(form);
    QVERIFY2(tapades.isEmpty(), qPrintable(tapades.join(u' ')));
    for (const char* nom : TeclesDelTeclat) {
        const auto& tecla = Control<QAbstractButton>(form, nom);
        QVERIFY2(tecla.width() >= 48 * escala / 100 && tecla.height() >= 48 * escala / 100,
                 qPrintable(QStringLiteral("%1: %2 x %3 at %4 %")
                                .arg(nom)
                                .arg(tecla.width())
                                .arg(tecla.height())
                                .arg(escala)));
    }
    const QStringList retalls = disseny::Retalls(form);
    QVERIFY2(retalls.isEmpty(), qPrintable(retalls.join(QStringLiteral("\n  "))));
}

// Shown at a size where it does not fit, the pad brings the program down to
// the largest step at which it does, says so, and leaves no room empty; the
// larger sizes are offered again as far as they fit, from the drill window
// and from the report.
void TstDisseny::teclatBaixaFinsOnHiCap_data()
{
    QTest::addColumn<QSize>("mida");
    QTest::addColumn<int>("escala"); // the size the pad is shown at
    QTest::addColumn<int>("minima"); // the least it may land on
    QTest::newRow("1024x600 a 175 %") << QSize(1024, 600) << 175 << 125;
    QTest::newRow("1024x768 a 175 %") << QSize(1024, 768) << 175 << 150;
    QTest::newRow("1280x1024 a 200 %, hi cap") << QSize(1280, 1024) << 200 << 200;
}

void TstDisseny::teclatBaixaFinsOnHiCap()
{
    QFETCH(QSize, mida);
    QFETCH(int, escala);
    QFETCH(int, minima);
    QScreen* pantalla = PantallaDe(mida);
    if (!pantalla)
        QSKIP("no screens of these sizes: the offscreen platform was given none");
    ui::PosaMarcMinim(MarcDeProva);
    const PortaElsDialegs porta(*pantalla);
    // The window's height with the pad shown at the usual size.
    int alcadaUsual = 0;
    {
        Sessio sessio = SessioLliure();
        TForm1 form(sessio);
        Porta(form, *pantalla);
        MostraIActiva(form);
        TriaDelMenu(form, "MVisualitza", "ActTeclat");
        alcadaUsual = form.height();
    }
    Sessio sessio = SessioLliure();
    TForm1 form(sessio);
    Porta(form, *pantalla);
    MostraIActiva(form);
    while (ui::Escala() < escala && ui::CanviaEscala(PasSeguent(ui::Escala()))) {
    }
    QCOMPARE(ui::Escala(), escala);
    TriaDelMenu(form, "MVisualitza", "ActTeclat");
    const int baixada = ui::Escala();
    QVERIFY2(baixada >= minima && baixada <= escala,
             qPrintable(QStringLiteral("the pad shown at %1 % took the program to %2 %")
                            .arg(escala)
                            .arg(baixada)));
    form.layout()->activate();
    QString error = NoHiCap(form, *pantalla);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(TeclesTapades(form).isEmpty(), qPrintable(TeclesTapades(form).join(u' ')));
    // Said beneath the pad once the command is over, covering no key.
    if (baixada < escala) {
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("Per fer lloc al teclat numèric, la mida ha baixat a %1\u00a0%.")
                .arg(baixada));
        const auto finestres = QApplication::topLevelWidgets();
        const auto punta = std::find_if(finestres.begin(), finestres.end(), [](QWidget* w) {
            return w->isVisible() && w->inherits("QLabel") && w->windowType() == Qt::ToolTip;
        });
        QVERIFY(punta != finestres.end());
        const auto& teclat = Control<QWidget>(form, "PnTeclat");
        const int sota = teclat.mapToGlobal(QPoint(0, teclat.height())).y();
        QVERIFY2((*punta)->geometry().top() >= sota,
                 qPrintable(QStringLiteral("the tip from y %1, the pad down to %2")
                                .arg((*punta)->geometry().top())
                                .arg(sota)));
    }
    // "Amplia" says why it is greyed; the others are offered.
    auto& amplia = Control<QAction>(form, "ActAmplia");
    if (baixada < escala) {
        QVERIFY(!amplia.isEnabled());
        QCOMPARE(amplia.toolTip(),
                 QStringLiteral("No es pot ampliar més: a %1\u00a0% la finestra no cabria a la "
                                "pantalla.")
                     .arg(PasSeguent(baixada)));
    }
    QVERIFY(Control<QAction>(form, "ActRedueix").isEnabled());
    QVERIFY(Control<QAction>(form, "ActMidaNormal").isEnabled());

    // Back at the usual size, the window is as tall as when the pad is shown
    // there: nothing of the larger sizes is left over, beneath the pad.
    for (int i = 0; i < int(ui::PassosDEscala.size()) && ui::Escala() > 100; ++i)
        TriaDelMenu(form, "MVisualitza", "ActRedueix");
    QCOMPARE(ui::Escala(), 100);
    QVERIFY2(std::abs(form.height() - alcadaUsual) <= 1,
             qPrintable(QStringLiteral("%1 high, %2 when the pad is shown at 100 %")
                            .arg(form.height())
                            .arg(alcadaUsual)));

    // Up again, with "Amplia" as far as the drill window fits.
    for (int passos = 0; amplia.isEnabled() && passos < int(ui::PassosDEscala.size()); ++passos)
        TriaDelMenu(form, "MVisualitza", "ActAmplia");
    QCOMPARE(ui::Escala(), baixada);

    // And from the report, one step down first.
    const int abans = ui::Mida::DelPrograma().Anterior();
    Prem(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(ui::Escala(), abans);
    int alInforme = 0;
    QuanAparegui([&](QWidget& informe) {
        AmpliaTantComPugui();
        alInforme = ui::Escala();
        if (const QString fora = NoHiCap(informe, *pantalla); !fora.isEmpty())
            error = fora;
        QuanAparegui([](QWidget&) { Prem(Qt::Key_Return); });
        Prem(Qt::Key_Return);
    });
    TriaDelMenu(form, "MFitxer", "ActTornarAComencar");
    QCOMPARE(alInforme, baixada);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ui::Escala(), baixada);
    form.layout()->activate();
    error = NoHiCap(form, *pantalla);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The step above would not have fitted, measured at that size.
    if (const int seguent = PasSeguent(baixada); seguent != 0 && baixada < escala) {
        ui::PosaEscala(seguent);
        ui::AplicaEscala(form);
        const QSize necessaria = ui::MidaMinima(form).grownBy(MarcDeProva);
        const QSize lloc = pantalla->availableGeometry().size();
        QVERIFY2(necessaria.width() > lloc.width() || necessaria.height() > lloc.height(),
                 qPrintable(QStringLiteral("at %1 % %2 x %3 would fit the screen's %4 x %5")
                                .arg(seguent)
                                .arg(necessaria.width())
                                .arg(necessaria.height())
                                .arg(lloc.width())
                                .arg(lloc.height())));
    }
}

QTEST_MAIN(TstDisseny)
#include "tst_disseny.moc"
