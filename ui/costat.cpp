// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/costat.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

namespace xifrolet::ui {

namespace {

// How much of `lloc` lies over `zona`, whose rectangles never overlap.
qint64 Coberta(const QRect& lloc, const QRegion& zona)
{
    qint64 area = 0;
    for (const QRect& tros : zona) {
        const QRect comu = tros.intersected(lloc);
        area += qint64(comu.width()) * comu.height();
    }
    return area;
}

// The lines along which a room clear of `zona` can begin or end on the
// screen: its edges and those of every part of `zona`.
struct Vores {
    std::vector<int> esquerres, dretes, dalts, baixos;
};

Vores VoresDe(const QRegion& zona, const QRect& pantalla)
{
    Vores v{{pantalla.left()}, {pantalla.right()}, {pantalla.top()}, {pantalla.bottom()}};
    for (const QRect& tros : zona) {
        v.esquerres.push_back(tros.right() + 1);
        v.dretes.push_back(tros.left() - 1);
        v.dalts.push_back(tros.bottom() + 1);
        v.baixos.push_back(tros.top() - 1);
    }
    for (auto* linies : {&v.esquerres, &v.dretes, &v.dalts, &v.baixos}) {
        std::sort(linies->begin(), linies->end());
        linies->erase(std::unique(linies->begin(), linies->end()), linies->end());
    }
    return v;
}

class Triador {
public:
    Triador(const QRect& principal, const QSize& cap, const QSize& minima, const QRect& pantalla)
        : m_principal(principal), m_cap(cap), m_minima(minima), m_pantalla(pantalla)
    {
    }

    // The largest place in a room clear of `zona`, at `minima` or more; the
    // less of it over the main window, and then the nearer to the main
    // window's top right corner, the better.
    std::optional<QRect> Lliure(const QRegion& zona) const
    {
        const Vores v = VoresDe(zona, m_pantalla);
        std::optional<QRect> millor;
        std::tuple<qint64, qint64, int> valor;
        for (const int esquerra : v.esquerres) {
            for (const int dreta : v.dretes) {
                if (dreta + 1 - esquerra < m_minima.width())
                    continue;
                for (const int dalt : v.dalts) {
                    for (const int baix : v.baixos) {
                        if (baix + 1 - dalt < m_minima.height())
                            continue;
                        const QRect sala(QPoint(esquerra, dalt), QPoint(dreta, baix));
                        if (!m_pantalla.contains(sala) || zona.intersects(sala))
                            continue;
                        const QRect lloc = Dins(sala, m_cap.boundedTo(sala.size()));
                        const QRect sobre = lloc.intersected(m_principal);
                        const std::tuple<qint64, qint64, int> aquest{
                            -qint64(lloc.width()) * lloc.height(),
                            qint64(sobre.width()) * sobre.height(), Distancia(lloc)};
                        if (!millor || aquest < valor) {
                            millor = lloc;
                            valor = aquest;
                        }
                    }
                }
            }
        }
        return millor;
    }

    // At `minima`, where it covers the least of `zona`.
    QRect ElMenysDolent(const QRegion& zona) const
    {
        const Vores v = VoresDe(zona, m_pantalla);
        std::vector<int> xs, ys;
        for (const int x : v.esquerres)
            xs.push_back(x);
        for (const int x : v.dretes)
            xs.push_back(x + 1 - m_minima.width());
        for (const int y : v.dalts)
            ys.push_back(y);
        for (const int y : v.baixos)
            ys.push_back(y + 1 - m_minima.height());
        std::optional<QRect> millor;
        std::pair<qint64, int> valor;
        for (const int x : xs) {
            for (const int y : ys) {
                const QRect lloc(QPoint(x, y), m_minima);
                if (!m_pantalla.contains(lloc))
                    continue;
                const std::pair<qint64, int> aquest{Coberta(lloc, zona), Distancia(lloc)};
                if (!millor || aquest < valor) {
                    millor = lloc;
                    valor = aquest;
                }
            }
        }
        return millor.value_or(QRect(m_pantalla.topLeft(), m_minima));
    }

private:
    // Of `mida`, in `sala`, as near as it can be to the main window's right
    // edge and its top.
    QRect Dins(const QRect& sala, const QSize& mida) const
    {
        const int x =
            std::clamp(m_principal.right() + 1, sala.left(), sala.right() + 1 - mida.width());
        const int y = std::clamp(m_principal.top(), sala.top(), sala.bottom() + 1 - mida.height());
        return {QPoint(x, y), mida};
    }

    int Distancia(const QRect& lloc) const
    {
        return std::abs(lloc.left() - (m_principal.right() + 1)) +
               std::abs(lloc.top() - m_principal.top());
    }

    QRect m_principal;
    QSize m_cap;
    QSize m_minima;
    QRect m_pantalla;
};

} // namespace

QRect AlCostat(const QRect& principal, const QSize& mida, const QSize& minima,
               const QRegion& aLaVista, const QRect& pantalla)
{
    const QSize cap = mida.boundedTo(pantalla.size());
    const Triador triador(principal, cap, minima.boundedTo(cap), pantalla);
    if (const auto alCostat = triador.Lliure(QRegion(principal)))
        return *alCostat;
    if (const auto alDamunt = triador.Lliure(aLaVista))
        return *alDamunt;
    return triador.ElMenysDolent(aLaVista);
}

} // namespace xifrolet::ui
