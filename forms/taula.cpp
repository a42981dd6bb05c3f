// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/taula.h"

#include "ui_taula.h"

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

#include <QToolTip>

namespace xifrolet {

namespace {

bool EsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

TForm1::TForm1(Sessio& sessio, QWidget* parent)
    : ui::FinestraPrincipal(parent), m_ui(std::make_unique<Ui::TForm1>()), m_sessio(sessio)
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
    PosaBotonsPerDefecte(*m_ui->EResultat, {m_ui->BDAcord, m_ui->BUnAltre});

    connect(m_ui->EResultat, &QLineEdit::textChanged, this, &TForm1::EResultatChange);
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
    m_ampliacio =
        new ui::Ampliacio(*this, *m_ui->ActAmplia, *m_ui->ActRedueix, *m_ui->ActMidaNormal);
    m_ui->ActTeclat->setChecked(ui::TeclatNumeric::HiHaPantallaTactil());
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    m_sessio.SembraAmbLaHora();
    ActNomExecute();
    ActOpcionsExecute();
}

void TForm1::FormActivate()
{
    m_sessio.IniciaSessio();
    ui::PosaText(*m_ui->LbPregunta, TextPregunta(m_sessio.dades()));
    EscriuTotals();
    NovaPregunta();
}

void TForm1::EscriuTotals()
{
    ui::PosaText(*m_ui->LbTotal, TextTotal(m_sessio.dades()));
    ui::PosaText(*m_ui->LbEncerts, TextEncerts(m_sessio.dades()));
}

void TForm1::PreparaPregunta()
{
    // Into the field before the focused button hides and the field empties:
    // a screen reader then hears the focus arrive and reads the question
    // there. Otherwise the focus strays to the toolbar, the emptying moves the
    // reader to the field unheard, and the focus then seems not to move.
    m_ui->EResultat->setFocus();
    m_ui->LbPregunta->show();
    m_ui->BReintentar->hide();
    m_ui->BUnAltre->hide();
    m_ui->BDAcord->show();
    m_ui->LbFelicitacio->hide();
    m_ui->LbPista->hide();
    m_ui->EResultat->clear();
    m_ui->PnTeclat->setEnabled(true);
}

void TForm1::MostraPregunta(const Producte& producte)
{
    // Read aloud as a product, and again in the name of the field where the
    // learner types, in place before the focus arrives: Orca 48 reads a
    // control's name afresh as the focus arrives, not its description.
    m_ui->LbEnunciat->setAccessibleName(QString::fromStdString(TextEnunciatDit(producte)));
    m_ui->EResultat->setAccessibleName(QString::fromStdString(TextNomDelResultat(producte)));
    PreparaPregunta();
    ui::PosaText(*m_ui->LbEnunciat, TextEnunciat(producte));
    m_ui->EResultat->setFocus();
}

void TForm1::NovaPregunta()
{
    const std::optional<Pregunta> pregunta = m_sessio.Sorteja();
    if (!pregunta) {
        // The whole table has been asked.
        PreparaPregunta();
        ActSortirExecute();
        return;
    }
    MostraPregunta(pregunta->producte());
}

void TForm1::RepeteixPregunta()
{
    PreparaPregunta();
    m_ui->EResultat->setFocus();
}

void TForm1::EResultatChange(const QString& text)
{
    if (text.isEmpty() || EsDigit(text.back()))
        return;
    // A character outside the basic plane is two code units: drop it whole.
    const bool parella = text.size() >= 2 && text.back().isLowSurrogate() &&
                         text.at(text.size() - 2).isHighSurrogate();
    m_ui->EResultat->setText(text.chopped(parella ? 2 : 1));
}

void TForm1::BDAcordClick()
{
    if (m_ui->EResultat->text().isEmpty()) {
        m_ui->EResultat->setFocus();
        return;
    }
    m_ui->PnTeclat->setEnabled(false);
    m_ui->LbPregunta->hide();
    m_ui->BDAcord->hide();
    m_ui->BUnAltre->show();

    const QString resposta = m_ui->EResultat->text();
    const auto valor = ConverteixEnter(resposta.toStdString());
    if (!valor) {
        ui::MostraErrorConversio(this,
                                 QString::fromStdString(TextNoEsEnter(resposta.toStdString())));
        return;
    }
    const Comprovacio comprovacio = m_sessio.Comprova(*valor);
    const Producte producte = m_sessio.PreguntaActual().producte();
    const Dades& dades = m_sessio.dades();
    ui::PosaText(*m_ui->LbFelicitacio, TextVeredicte(dades, comprovacio, producte));
    // Beneath the right product, how to find it next time.
    const bool solucio = comprovacio.Resultat == Veredicte::ErradaAmbSolucio;
    ui::PosaText(*m_ui->LbPista, solucio ? TextPista(producte) : std::string());
    m_ui->BReintentar->setVisible(comprovacio.Resultat != Veredicte::Encert);
    EscriuTotals();
    m_ui->LbFelicitacio->show();
    m_ui->LbPista->setVisible(solucio);
    if (solucio)
        CapALaPantalla();
    // Heard as the focus reaches "Una altra".
    ui::Diu(*m_ui->BUnAltre,
            QString::fromStdString(TextVeredicteDit(dades, comprovacio, producte)));
}

void TForm1::BUnAltreClick()
{
    NovaPregunta();
}

void TForm1::BReintentarClick()
{
    RepeteixPregunta();
}

// Each command opens a fresh modal dialog, released as soon as it closes. The
// help alone is kept, and is not modal. Once the window has appeared, the
// window coming back active as a dialog closes starts a new session; Restart
// starts its one after both of its dialogs.

void TForm1::ActSortirExecute()
{
    {
        TFInformeFinal informe(m_sessio.Resum(), this);
        MostraModal(informe);
    }
    FormActivate();
    close();
}

void TForm1::ActNomExecute()
{
    TFNom nom(m_sessio, this);
    MostraModal(nom);
    if (JaMostrada())
        FormActivate();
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
    FormActivate();
}

void TForm1::MAjudaComFuncionaClick()
{
    if (!m_ajuda)
        m_ajuda = new TFAjuda(this);
    m_ajuda->Mostra(m_ui->EResultat);
}

void TForm1::MAjudaSobreClick()
{
    TAboutBox sobre(this);
    MostraModal(sobre);
    FormActivate();
}

void TForm1::ActTeclatExecute(bool mostrat)
{
    const QSize abans = ui::MidaMinima(*this);
    const QSize mida = size();
    m_ui->PnTeclat->setVisible(mostrat);
    // The window grows by what the pad takes, and gives it back when hidden.
    resize(mida + (ui::MidaMinima(*this) - abans));
    ui::FesLloc(*this);
    // A pad that does not fit on the screen at this size brings the size
    // down, and says so over the pad.
    const int escala = ui::Escala();
    CapALaPantalla();
    if (ui::Escala() != escala) {
        const QString avis = QString::fromStdString(TextMidaPerAlTeclat(ui::Escala()));
        QToolTip::showText(m_ui->PnTeclat->mapToGlobal(QPoint(0, 0)), avis, m_ui->PnTeclat);
    }
}

// A pad, or a hint, that does not fit on the screen at this size brings the
// size down.
void TForm1::CapALaPantalla()
{
    while (!ui::RedimensionaAEscala(*this, 1.0) && m_ampliacio->Redueix()) {
    }
    m_ampliacio->Habilita();
}

} // namespace xifrolet
