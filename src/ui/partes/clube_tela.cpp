/*
 * Turns the shared world's clubs, players and coaches into what the windows draw: names checked
 * against the world's lists, label style sheets in the club's stored colours with the text colour
 * chosen by a contrast ratio, and crest pixmaps taken from a crest cache. Each lookup by index
 * gives an empty result instead of reading outside the lists.
 */
#include "ui/partes/clube_tela.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "model/mundo.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

QString nomeclube(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return {};
    return qtexto(m.times[static_cast<size_t>(time)].nome.utf8());
}

QString nomejogador(const Mundo& m, int jogador) {
    // Index 0 and below give an empty name, whereas for clubs 0 is a valid index.
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return {};
    return qtexto(m.jogadores[static_cast<size_t>(jogador)].nome.utf8());
}

QString tecnicodoclube(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return {};
    const int tec = m.times[static_cast<size_t>(time)].tecnico;
    if (tec < 0 || tec >= static_cast<int>(m.tecnicos.size())) return {};
    return qtexto(m.tecnicos[static_cast<size_t>(tec)].nome.utf8()) + " (" + nomeclube(m, time) +
           ")";
}

QColor correferencia(int32_t cor) {
    // The low byte is red, the next green, the third blue; the top byte is ignored. 0x00332211
    // gives red 0x11, green 0x22, blue 0x33.
    const auto c = static_cast<uint32_t>(cor);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

namespace {

// Relative luminance of a colour (sRGB), 0 black .. 1 white.
double luminancia(const QColor& c) {
    auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminancia(a), lb = luminancia(b);
    // A ratio from 1 (equal luminance) to 21 (black against white: 1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QColor cortextolegivel(const QColor& fundo, const QColor& texto) {
    if (contraste(fundo, texto) >= 4.5)
        return texto;  // dark on mid green or red read badly below this
    const QColor preto(0, 0, 0), branco(255, 255, 255);
    // White text on a yellow background scores about 1.07, under 4.5; black then scores about 19.6
    // against white's 1.07, so black is used.
    return contraste(fundo, preto) >= contraste(fundo, branco) ? preto : branco;
}

void pintaclube(QLabel* rotulo, const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) {
        // An unknown club only gets a grey background; its text colour is left as it was.
        rotulo->setStyleSheet("background-color: #e0e0e0;");
        return;
    }
    const TTime& t = m.times[static_cast<size_t>(time)];
    // Colours that do not contrast (the same twice, or yellow on white) would be unreadable.
    const QColor fundo = correferencia(t.corfundo);
    rotulo->setStyleSheet(
        QString("background-color: %1; color: %2; padding: 0 3px;")
            .arg(fundo.name(), cortextolegivel(fundo, correferencia(t.cortexto)).name()));
}

QPixmap escudoclube(const Mundo& m, int time, int altura) {
    // This cache lives only for the one call, so each call reads the crest anew.
    CacheEscudos escudos;
    return escudopixmap(escudos, m, time, altura);
}

QPixmap escudopixmap(CacheEscudos& escudos, const Mundo& m, int time, int altura) {
    const QIcon icone = escudos.icone(m, time);
    if (icone.isNull()) return {};
    // The icon's first stored size, or a square of the asked height when it lists none, is then
    // scaled to that height keeping its proportions.
    const QSize tamanho = icone.availableSizes().value(0, QSize(altura, altura));
    return icone.pixmap(tamanho).scaledToHeight(altura, Qt::SmoothTransformation);
}

// With ritmo 0.001, 500 ms rounds 0.5 up to 1 and 100 ms gives 0, raised to 1, so no pause becomes
// zero.
int pausa(int ms, double ritmo) { return std::max(1, static_cast<int>(std::lround(ms * ritmo))); }

}  // namespace tarvello
