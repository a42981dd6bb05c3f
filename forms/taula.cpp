#include "taula.h"

#include "ui_taula.h"

#include <QAccessible>

#include "atzar.h"
#include "dades.h"
#include "inffin.h"
#include "missatges.h"
#include "nom.h"
#include "sobre.h"
#include "sorteig.h"
#include "tria.h"
#include "ui/botons.h"
#include "ui/dialeg.h"
#include "ui/etiqueta.h"

namespace xifrolet {

namespace {

bool EsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

TForm1::TForm1(Dades& dades, EstatSorteig& sorteig, Atzar& atzar, QWidget* parent)
    : ui::FinestraPrincipal(parent), ui(std::make_unique<Ui::TForm1>()), m_dades(dades),
      m_sorteig(sorteig), m_atzar(atzar)
{
    ui->setupUi(this);
    move(-1, 95); // where it first appears on the screen

    ui->TBNom->setDefaultAction(ui->ActNom);
    ui->TBTornarAComencar->setDefaultAction(ui->ActTornarAComencar);
    ui->TBSortir->setDefaultAction(ui->ActSortir);
    ui::LligaAccio(*ui->BSortir, *ui->ActSortir);
    ui::LligaAccio(*ui->BtTornarAComencar, *ui->ActTornarAComencar);
    PosaBotonsPerDefecte(*ui->EResultat, {ui->BDAcord, ui->BUnAltre});

    connect(ui->EResultat, &QLineEdit::textChanged, this, &TForm1::EResultatChange);
    connect(ui->BDAcord, &QPushButton::clicked, this, &TForm1::BDAcordClick);
    connect(ui->BUnAltre, &QPushButton::clicked, this, &TForm1::BUnAltreClick);
    connect(ui->BReintentar, &QPushButton::clicked, this, &TForm1::BReintentarClick);
    connect(ui->ActSortir, &QAction::triggered, this, &TForm1::ActSortirExecute);
    connect(ui->ActNom, &QAction::triggered, this, &TForm1::ActNomExecute);
    connect(ui->ActOpcions, &QAction::triggered, this, &TForm1::ActOpcionsExecute);
    connect(ui->ActTornarAComencar, &QAction::triggered, this, &TForm1::ActTornarAComencarExecute);
    connect(ui->MAjudaSobre, &QAction::triggered, this, &TForm1::MAjudaSobreClick);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    m_atzar.SembraAmbLaHora();
    ActNomExecute();
    ActOpcionsExecute();
}

void TForm1::FormActivate()
{
    m_dades.NumFetes = 0;
    m_dades.NumEncerts = 0;
    ui::PosaText(*ui->LbPregunta, TextPregunta(m_dades));
    ReiniciaSorteig(m_sorteig);
    EscriuTotals();
    NovaPregunta();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    ui::FinestraPrincipal::resizeEvent(event);
    // The toolbar runs along the whole top edge, however wide the window.
    ui->PnToolBar->resize(ui->centralwidget->width(), ui->PnToolBar->height());
    ui->ToolBar1->resize(ui->PnToolBar->contentsRect().width() - 4, ui->ToolBar1->height());
}

void TForm1::EscriuTotals()
{
    ui::PosaText(*ui->LbTotal, TextTotal(m_dades));
    ui::PosaText(*ui->LbEncerts, TextEncerts(m_dades));
}

void TForm1::PreparaPregunta()
{
    ui->LbPregunta->show();
    ui->BReintentar->hide();
    ui->BUnAltre->hide();
    ui->BDAcord->show();
    ui->LbFelicitacio->hide();
    ui->EResultat->clear();
}

void TForm1::MostraPregunta(std::uint16_t taula, std::uint16_t segonFactor)
{
    m_sorteig.ResultatCorrecte = taula * segonFactor;
    ui::PosaText(*ui->LbEnunciat, TextEnunciat(taula, segonFactor));
    // Read aloud as a product, and again where the learner types.
    const QString enunciat = QStringLiteral("%1 per %2").arg(taula).arg(segonFactor);
    ui->LbEnunciat->setAccessibleName(enunciat);
    ui->EResultat->setAccessibleDescription(enunciat +
                                            QStringLiteral(". Escriu el resultat i prem Retorn."));
    ui->EResultat->setFocus();
}

void TForm1::NovaPregunta()
{
    PreparaPregunta();
    Sorteja(m_dades, m_sorteig, m_atzar);
    if (m_sorteig.SegonFactor >= TaulaAcabada) {
        ActSortirExecute();
        return;
    }
    MostraPregunta(static_cast<std::uint16_t>(m_sorteig.TaulaActual),
                   static_cast<std::uint16_t>(m_sorteig.SegonFactor));
}

void TForm1::RepeteixPregunta()
{
    PreparaPregunta();
    ui->EResultat->setFocus();
}

void TForm1::EResultatChange(const QString& text)
{
    if (text.isEmpty() || EsDigit(text.back()))
        return;
    // A character outside the basic plane is two code units: drop it whole.
    const bool parella = text.size() >= 2 && text.back().isLowSurrogate() &&
                         text.at(text.size() - 2).isHighSurrogate();
    ui->EResultat->setText(text.chopped(parella ? 2 : 1));
}

void TForm1::BDAcordClick()
{
    if (ui->EResultat->text().isEmpty()) {
        ui->EResultat->setFocus();
        return;
    }
    ui->LbPregunta->hide();
    ui->BDAcord->hide();
    ui->BUnAltre->show();

    const QString resposta = ui->EResultat->text();
    const auto valor = ConverteixEnter(resposta.toStdString());
    if (!valor) {
        ui::MostraErrorConversio(this, resposta);
        return;
    }
    if (*valor == m_sorteig.ResultatCorrecte) {
        ui::PosaText(*ui->LbFelicitacio, TextFelicitacio(m_dades));
        ++m_dades.NumEncerts;
    } else {
        ui::PosaText(*ui->LbFelicitacio, TextConsol);
        ui->BReintentar->show();
    }
    ++m_dades.NumFetes;
    EscriuTotals();
    ui->LbFelicitacio->show();
    // A screen reader says the praise or the consolation as soon as it shows.
    QAccessibleEvent anunci(ui->LbFelicitacio, QAccessible::Alert);
    QAccessible::updateAccessibility(&anunci);
    ui->BUnAltre->setFocus();
}

void TForm1::BUnAltreClick()
{
    NovaPregunta();
}

void TForm1::BReintentarClick()
{
    RepeteixPregunta();
}

// Each command opens a fresh dialog, released as soon as it closes.

void TForm1::ActSortirExecute()
{
    {
        TFInformeFinal informe(m_dades, this);
        MostraModal(informe);
    }
    close();
}

void TForm1::ActNomExecute()
{
    TFNom nom(m_dades, this);
    MostraModal(nom);
}

void TForm1::ActOpcionsExecute()
{
    TFTria tria(m_dades, this);
    MostraModal(tria);
}

void TForm1::ActTornarAComencarExecute()
{
    {
        TFInformeFinal informe(m_dades, this);
        MostraModal(informe);
    }
    ActOpcionsExecute();
    FormActivate();
}

void TForm1::MAjudaSobreClick()
{
    TAboutBox sobre(this);
    MostraModal(sobre);
}

} // namespace xifrolet
