/*
 * Builds combo boxes of countries and states with their flags, each item carrying its index as
 * data, and finds the country of the club being played.
 */
#include "ui/partes/seletores.h"

#include <QComboBox>

#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"

namespace tarvello {

int paisdotimeatual(const Mundo& m) {
    const int c = m.estado.timeatual;
    return c >= 0 && c < static_cast<int>(m.times.size()) ? m.times[static_cast<size_t>(c)].pais
                                                          : kBrasil;
}

QComboBox* seletorpaises(const Mundo& m, int inicial, QWidget* pai) {
    auto* c = new QComboBox(pai);
    for (const TLiga& l : m.ligas) {
        c->addItem(iconebandeira(l.pais), qtexto(nomepais(l.pais)), l.pais);
        // The first item added becomes current, so an `inicial` matching no league leaves the
        // first one selected; a country with several leagues appears once per league.
        if (l.pais == inicial) c->setCurrentIndex(c->count() - 1);
    }
    return c;
}

QComboBox* seletorestados(const Mundo& m, int inicial, QWidget* pai) {
    auto* c = new QComboBox(pai);
    for (int s = 0; s < kNumEstados; ++s)
        if (m.estaduais[static_cast<size_t>(s)].temestadual) {
            c->addItem(iconebandeiraestado(s), qtexto(siglaestado(s)), s);
            if (s == inicial) c->setCurrentIndex(c->count() - 1);
        }
    return c;
}

}  // namespace tarvello
