// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/taula.h"

#include "ui_taula.h"

#include "core/exercici.h"
#include "core/missatges.h"
#include "core/sessio.h"
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/sobre.h"
#include "forms/tria.h"
#include "ui/ampliacio.h"
#include "ui/botons.h"
#include "ui/dialeg.h"
#include "ui/encaix.h"
#include "ui/etiqueta.h"
#include "ui/icona.h"
#include "ui/lector.h"
#include "ui/mida.h"
#include "ui/teclatnumeric.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

namespace xifrolet {

TForm1::TForm1(Sessio& sessio, QWidget* parent)
    : ui::FinestraPrincipal(parent), m_ui(std::make_unique<Ui::TForm1>()), m_sessio(sessio),
      m_exercici(sessio)
{
    m_ui->setupUi(this);
    ui::PosaGlifs(*this);
    move(-1, 95); // where it first appears on the screen
    // The statement, the answer and the feedback stand out from the
    // desktop's font, whatever its size.
    ui::Destaca(*m_ui->LbEnunciat, 1.2);
    ui::Destaca(*m_ui->EResultat, 1.33);
    ui::Destaca(*m_ui->LbFelicitacio, 1.2);
    ui::Destaca(*m_ui->PnTeclat, 1.33); // digits as large as the answer's
    // What comes and goes during a question leaves the rest where it was.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->LbPregunta, m_ui->LbFelicitacio, m_ui->LbPista,
                                         m_ui->BDAcord, m_ui->BReintentar, m_ui->BUnAltre})
        ui::GuardaLloc(*control);

    m_ui->TBNom->setDefaultAction(m_ui->ActNom);
    m_ui->TBTornarAComencar->setDefaultAction(m_ui->ActTornarAComencar);
    m_ui->TBSortir->setDefaultAction(m_ui->ActSortir);
    ui::LligaAccio(*m_ui->BSortir, *m_ui->ActSortir);
    ui::LligaAccio(*m_ui->BtTornarAComencar, *m_ui->ActTornarAComencar);
    connect(m_ui->EResultat, &QLineEdit::textChanged, this, &TForm1::EResultatChange);
    connect(m_ui->EResultat, &QLineEdit::returnPressed, this, &TForm1::EResultatReturn);
    connect(m_ui->BDAcord, &QPushButton::clicked, this, &TForm1::BDAcordClick);
    connect(m_ui->BUnAltre, &QPushButton::clicked, this, &TForm1::BUnAltreClick);
    connect(m_ui->BReintentar, &QPushButton::clicked, this, &TForm1::BReintentarClick);
    connect(m_ui->ActSortir, &QAction::triggered, this, &TForm1::ActSortirExecute);
    connect(m_ui->ActNom, &QAction::triggered, this, &TForm1::ActNomExecute);
    connect(m_ui->ActOpcions, &QAction::triggered, this, &TForm1::ActOpcionsExecute);
    connect(m_ui->ActTornarAComencar, &QAction::triggered, this,
            &TForm1::ActTornarAComencarExecute);
    connect(m_ui->MAjudaComFunciona, &QAction::triggered, this, &TForm1::MAjudaComFuncionaClick);
    connect(m_ui->MAjudaSobre, &QAction::triggered, this, &TForm1::MAjudaSobreClick);

    m_ui->PnTeclat->EscriuA(*m_ui->EResultat);
    connect(m_ui->ActTeclat, &QAction::toggled, this, &TForm1::ActTeclatExecute);
    new ui::Ampliacio(
        *this, *m_ui->ActAmplia, *m_ui->ActRedueix, *m_ui->ActMidaNormal,
        {[](int percent) {
             return QString::fromStdString(percent == 0 ? TextJaEsLaMidaMesGran()
                                                        : TextNoEsPotAmpliar(percent));
         },
         [](int percent) { return QString::fromStdString(MotiuBreuDeNoAmpliar(percent)); }});
    // A tip left from before points where nothing is at the new size.
    connect(&ui::Mida::DelPrograma(), &ui::Mida::Canviada, this, [] { QToolTip::hideText(); });
    m_ui->ActTeclat->setChecked(ui::TeclatNumeric::HiHaPantallaTactil());
}

TForm1::~TForm1() = default;

QRegion TForm1::ALaVista() const
{
    QRegion zona;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             m_ui->LbPregunta, m_ui->LbEnunciat, m_ui->EResultat, m_ui->PnTeclat, m_ui->LbTotal,
             m_ui->LbEncerts, m_ui->LbFelicitacio, m_ui->LbPista, m_ui->BDAcord, m_ui->BReintentar,
             m_ui->BUnAltre, m_ui->BtTornarAComencar, m_ui->BSortir}) {
        // A text that comes and goes counts where it last showed, so that
        // the help need not move at each question.
        const auto* etiqueta = qobject_cast<const QLabel*>(control);
        const bool guardat =
            etiqueta && control->sizePolicy().retainSizeWhenHidden() && !etiqueta->text().isEmpty();
        if (!control->isVisible() && !guardat)
            continue;
        // Of a text, the text: the rest of its row is free.
        const QRect lloc = etiqueta ? ui::LlocDelText(*etiqueta) : control->rect();
        zona += lloc.translated(control->mapToGlobal(QPoint(0, 0)));
    }
    return zona;
}

void TForm1::FormCreate()
{
    m_sessio.SembraAmbLaHora();
    ActNomExecute();
    ActOpcionsExecute();
}

void TForm1::FormActivate()
{
    Mostra(m_exercici.Inicia());
}

// The one place where the drill shows on the window: everything comes from
// what the drill answered, in an order that keeps the keyboard where a
// learner and a screen reader expect it.
void TForm1::Mostra(const Vista& vista)
{
    if (vista.Nova) {
        // Read aloud as a product, and again in the name of the field where
        // the learner types, in place before the focus arrives: Orca 48
        // reads a control's name afresh as the focus arrives, not its
        // description.
        m_ui->LbEnunciat->setAccessibleName(QString::fromStdString(vista.EnunciatDit));
        m_ui->EResultat->setAccessibleName(QString::fromStdString(vista.NomDelResultat));
        // Into the field before the focused button hides and the field
        // empties: a screen reader then hears the focus arrive and reads the
        // question there. Otherwise the focus strays to the toolbar, the
        // emptying moves the reader to the field unheard, and the focus then
        // seems not to move.
        m_ui->EResultat->setFocus();
    }
    const bool veredicte = !vista.Veredicte.empty();
    const bool pista = !vista.Pista.empty();
    m_ui->PnTeclat->setEnabled(vista.DAcord);
    if (!vista.Pregunta.empty())
        ui::PosaText(*m_ui->LbPregunta, vista.Pregunta);
    m_ui->LbPregunta->setVisible(!vista.Pregunta.empty());
    // What goes hides first, so that a focused button that goes hands the
    // focus on before another comes.
    if (!vista.TornarHi)
        m_ui->BReintentar->hide();
    if (!vista.UnaAltra)
        m_ui->BUnAltre->hide();
    if (!vista.DAcord)
        m_ui->BDAcord->hide();
    if (!veredicte)
        m_ui->LbFelicitacio->hide();
    if (!pista)
        m_ui->LbPista->hide();
    if (vista.DAcord)
        m_ui->BDAcord->show();
    if (vista.UnaAltra)
        m_ui->BUnAltre->show();
    if (!vista.Error.empty()) {
        ui::MostraErrorConversio(this, QString::fromStdString(vista.Error));
        return;
    }
    if (veredicte)
        ui::PosaText(*m_ui->LbFelicitacio, vista.Veredicte);
    // Beneath the right product, how to find it next time.
    if (pista)
        ui::PosaText(*m_ui->LbPista, vista.Pista);
    if (vista.TornarHi)
        m_ui->BReintentar->show();
    ui::PosaText(*m_ui->LbTotal, vista.Total);
    ui::PosaText(*m_ui->LbEncerts, vista.Encerts);
    if (veredicte)
        m_ui->LbFelicitacio->show();
    if (pista)
        m_ui->LbPista->show();
    if (vista.Nova) {
        m_ui->EResultat->clear();
        ui::PosaText(*m_ui->LbEnunciat, vista.Enunciat);
    }
    // The window grows for a hint, or a text longer than it had room for:
    // where the screen has none at this size, the size comes down.
    ui::FesLloc(*this);
    if (vista.DAcord)
        m_ui->EResultat->setFocus();
    // Heard as the focus reaches "Una altra".
    if (!vista.VeredicteDit.empty())
        ui::Diu(*m_ui->BUnAltre, QString::fromStdString(vista.VeredicteDit));
    // A text that has grown may have reached under the help.
    if (m_ajuda)
        m_ajuda->Destapa();
    if (vista.SessioAcabada)
        ActSortirExecute();
}

void TForm1::EResultatChange(const QString& text)
{
    const std::string escrit = text.toStdString();
    const std::string filtrat = FiltraResposta(escrit);
    if (filtrat == escrit)
        return;
    // What the filter keeps, it keeps as it is: nothing to filter again.
    const QSignalBlocker callat(m_ui->EResultat);
    m_ui->EResultat->setText(QString::fromStdString(filtrat));
}

void TForm1::EResultatReturn()
{
    Mostra(m_exercici.Enter(m_ui->EResultat->text().toStdString()));
}

void TForm1::BDAcordClick()
{
    Mostra(m_exercici.Comprova(m_ui->EResultat->text().toStdString()));
}

void TForm1::BUnAltreClick()
{
    Mostra(m_exercici.UnaAltra());
}

void TForm1::BReintentarClick()
{
    Mostra(m_exercici.TornaHi());
}

// Each command opens a fresh modal dialog, released as soon as it closes. The
// help alone is kept, and is not modal. Whether a session starts as the
// window comes back is the drill's rule, not the window's.

void TForm1::IniciaSessio(Ordre ordre)
{
    if (IniciaSessioEnTancar(ordre, JaMostrada()))
        FormActivate();
}

void TForm1::ActSortirExecute()
{
    {
        TFInformeFinal informe(m_sessio.Resum(), this);
        MostraModal(informe);
    }
    IniciaSessio(Ordre::Acabar);
    close();
}

void TForm1::ActNomExecute()
{
    TFNom nom(m_sessio, this);
    MostraModal(nom);
    IniciaSessio(Ordre::Nom);
}

// At start-up and within Restart, each of which starts the session itself.
void TForm1::ActOpcionsExecute()
{
    TFTria tria(m_sessio, this);
    MostraModal(tria);
}

void TForm1::ActTornarAComencarExecute()
{
    {
        TFInformeFinal informe(m_sessio.Resum(), this);
        MostraModal(informe);
    }
    ActOpcionsExecute();
    IniciaSessio(Ordre::TornarAComencar);
}

void TForm1::MAjudaComFuncionaClick()
{
    if (!m_ajuda)
        m_ajuda = new TFAjuda(this, [this] { return ALaVista(); });
    m_ajuda->Mostra();
}

void TForm1::MAjudaSobreClick()
{
    TAboutBox sobre(this);
    MostraModal(sobre);
    IniciaSessio(Ordre::Sobre);
}

void TForm1::ActTeclatExecute(bool mostrat)
{
    // The window grows by what the pad takes, and gives it back when hidden.
    // A pad that does not fit on the screen at this size brings the size
    // down, and says so beneath the pad, covering none of its keys.
    const int escala = ui::Escala();
    ui::MostraPart(*m_ui->PnTeclat, mostrat);
    if (m_ajuda)
        m_ajuda->Destapa();
    if (ui::Escala() == escala)
        return;
    // Once the key or the click that asked for the pad is over, and the
    // window has its new size: a tip goes at once at the next key, click
    // or change of focus, and the menu's closing is one.
    const QString avis = QString::fromStdString(TextMidaPerAlTeclat(ui::Escala()));
    QTimer::singleShot(QApplication::doubleClickInterval(), m_ui->PnTeclat, [this, avis] {
        QWidget& teclat = *m_ui->PnTeclat;
        if (teclat.isVisible())
            QToolTip::showText(teclat.mapToGlobal(QPoint(0, teclat.height())), avis, &teclat);
    });
}

} // namespace xifrolet
