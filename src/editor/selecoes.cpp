/*
 * Checks and stores national-team data for the editor; each entry point returns an empty string on
 * success or the message that stopped it. Every check runs before anything is stored, and only a
 * filled TSelecao reaches salvaselecao. New and edited teams both go through preenche, so coach,
 * level, colours and crest obey the same rules, and crest checks are shared with the crest picker
 * through validaescudoselecao.
 */
#include "editor/selecoes.h"

#include <algorithm>

#include "editor/clubes.h"
#include "editor/escudoeditor.h"

namespace tarvello {

std::string validaescudoselecao(const BaseEditor& b, const std::string& escudo) {
    if (auto erro = validanomeescudo(escudo, kMaxNomeEscudoSelecao); !erro.empty()) return erro;
    return confereescudo(b.raiz, escudo, true);
}

std::string escolheescudoselecao(BaseEditor& b, int pais, const std::string& escudo) {
    if (!selecaoemuso(b, pais)) return "Seleção inexistente";
    if (auto erro = validaescudoselecao(b, escudo); !erro.empty()) return erro;
    // A copy: b.selecoes is not written here, and only the changed copy is handed to salvaselecao.
    TSelecao s = b.selecoes[static_cast<size_t>(pais)];
    s.escudo.define(escudo);
    return salvaselecao(b, s);
}

namespace {

std::string preenche(const BaseEditor& b, TSelecao& s, const TDadosSelecao& d) {
    if (d.tecnico.empty()) return "Nome do técnico não inserido";
    // The crest is checked before s is touched, so a refused crest leaves s as it was.
    if (!d.escudo.empty())
        if (auto erro = validaescudoselecao(b, d.escudo); !erro.empty()) return erro;
    s.tecnico.define(d.tecnico);
    // Levels outside the range go to the nearest bound: 0 becomes 1 and 30 becomes 25.
    s.nivel = std::clamp(d.nivel, 1, 25);
    s.corfundo = d.corfundo;
    s.cortexto = d.cortexto;
    // An empty crest keeps whatever s holds: the old crest on an edit, the value-initialised one
    // on a new team.
    if (!d.escudo.empty()) s.escudo.define(d.escudo);
    return {};
}

}  // namespace

std::string novaselecao(BaseEditor& b, const TDadosSelecao& d) {
    if (d.pais < 0 || d.pais >= kPersonalizado) return "País inválido";
    if (selecaoemuso(b, d.pais))
        return "Esta seleção já existe, você pode editá-la clicando em editar";
    TSelecao s{};  // a new national team starts with empty names: every slot free
    s.pais = d.pais;
    s.confederacao = confederacao(d.pais, true);
    if (auto erro = preenche(b, s, d); !erro.empty()) return erro;
    s.numjogadores = 0;
    return salvaselecao(b, s);
}

std::string editaselecao(BaseEditor& b, const TDadosSelecao& d) {
    if (!selecaoemuso(b, d.pais)) return "Seleção inexistente";
    TSelecao s = b.selecoes[static_cast<size_t>(d.pais)];
    if (auto erro = preenche(b, s, d); !erro.empty()) return erro;
    return salvaselecao(b, s);
}

}  // namespace tarvello
