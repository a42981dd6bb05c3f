#include "tria.h"

#include "ui_tria.h"

#include "dades.h"

namespace xifrolet {

TFTria::TFTria(Dades& dades, QWidget* parent)
    : ui::Dialeg(parent), ui(std::make_unique<Ui::TFTria>()), m_dades(dades)
{
    ui->setupUi(this);
    move(13, 57); // where it first appears on the screen
    connect(ui->RGGeneral, &ui::GrupRadio::clicked, this, &TFTria::RGGeneralClick);
    connect(ui->RGTaules, &ui::GrupRadio::clicked, this, &TFTria::RGTaulesClick);
    connect(ui->RGTipusPreguntes, &ui::GrupRadio::clicked, this, &TFTria::RGTipusPreguntesClick);
    connect(ui->BtDAcord, &QPushButton::clicked, this, &TFTria::BtDAcordClick);
    PesosIguals();
}

TFTria::~TFTria() = default;

std::array<ui::GrupRadio*, 10> TFTria::GrupsDePes() const
{
    return {ui->RG0, ui->RG1, ui->RG2, ui->RG3, ui->RG4,
            ui->RG5, ui->RG6, ui->RG7, ui->RG8, ui->RG9};
}

void TFTria::PesosIguals()
{
    m_dades.PesTaula.fill(Molt);
}

void TFTria::FormActivate()
{
    ui->RGGeneral->setItemIndex(-1);
    m_dades.TipusPreguntes = PerOrdre;
    ReiniciaTaules();
}

void TFTria::ReiniciaTaules()
{
    ui->PnTaules->hide();
    for (ui::GrupRadio* grup : GrupsDePes())
        grup->setItemIndex(Molt);
    ui->RGTipusPreguntes->hide();
    m_dades.UnaTaula = false;
}

void TFTria::RGGeneralClick()
{
    if (ui->RGGeneral->itemIndex() == 0) {
        ReiniciaTaules();
    } else {
        ui->PnTaules->show();
        ui->RGTipusPreguntes->hide();
        m_dades.UnaTaula = false;
    }
    ui->RGTaules->setItemIndex(-1);
}

void TFTria::RGTaulesClick()
{
    m_dades.UnaTaula = true;
    m_dades.PesTaula.fill(Mai);
    m_dades.TaulaTriada = OrdreTaules[ui->RGTaules->itemIndex()];
    m_dades.PesTaula[m_dades.TaulaTriada] = Molt;
    ui->PnTaules->hide();
    ui->RGGeneral->setItemIndex(-1);
    ui->RGTipusPreguntes->show();
    ui->RGTipusPreguntes->setItemIndex(m_dades.TipusPreguntes);
}

void TFTria::RGTipusPreguntesClick()
{
    m_dades.TipusPreguntes = static_cast<std::uint16_t>(ui->RGTipusPreguntes->itemIndex());
}

void TFTria::BtDAcordClick()
{
    if (ui->RGTaules->itemIndex() < 0) {
        if (ui->RGGeneral->itemIndex() == 0) {
            PesosIguals();
        } else {
            int suma = 0;
            const auto grups = GrupsDePes();
            for (std::size_t taula = 0; taula < grups.size(); ++taula) {
                m_dades.PesTaula[taula] = static_cast<std::uint16_t>(grups[taula]->itemIndex());
                suma += m_dades.PesTaula[taula];
            }
            // Ten times "Mai" would leave nothing to ask.
            if (suma == 0)
                PesosIguals();
        }
    }
    accept();
}

} // namespace xifrolet
