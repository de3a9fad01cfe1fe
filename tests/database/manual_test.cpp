// The player's manual quotes the game's rules; every figure it marks is checked here against
// what the game does, so the text and the rules cannot drift apart. And the manual the core
// writes beside a world is a whole RTF document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../apoio/mundopequeno.h"
#include "../apoio/pastatemporaria.h"
#include "../match/mundoteste.h"
#include "club/contratos.h"
#include "club/dinheiroanual.h"
#include "club/emprestimos.h"
#include "club/financas.h"
#include "club/leilao.h"
#include "club/plantel_textos.h"
#include "club/transferencias.h"
#include "competitions/continentais.h"
#include "competitions/copas.h"
#include "competitions/estaduais.h"
#include "competitions/liga.h"
#include "competitions/mundial.h"
#include "database/manual.h"
#include "match/escalacao.h"
#include "match/eventos.h"
#include "match/simulacao.h"
#include "records/artilheiros.h"
#include "season/carreira.h"
#include "season/confianca.h"
#include "season/semana.h"
#include "season/tecnico.h"
#include "season/viraano.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

std::string lemanual() {
    std::ifstream f(TARVELLO_MANUAL, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Figures marked in the manual as `$7 000 000<!--#chave-->`: digits grouped by three with a
// space, as the screens write money, maybe followed by a "%".
std::map<std::string, long long> figurasmarcadas(const std::string& texto) {
    std::map<std::string, long long> r;
    static const std::regex marca(R"(([0-9]{1,3}(?: [0-9]{3})*)\s*%?<!--#([a-z0-9_.]+)-->)");
    for (std::sregex_iterator i(texto.begin(), texto.end(), marca), fim; i != fim; ++i) {
        std::string n = (*i)[1];
        std::erase(n, ' ');
        r[(*i)[2]] = std::stoll(n);
    }
    return r;
}

// Money written otherwise than the screens write it: "$ " before the amount, or thousands
// separated by dots ("1.500.000").
std::vector<std::string> dinheirodeoutrojeito(const std::string& texto) {
    std::vector<std::string> r;
    static const std::regex outro(R"(\$\s+[0-9]|[0-9]\.[0-9]{3}\b)");
    for (std::sregex_iterator i(texto.begin(), texto.end(), outro), fim; i != fim; ++i)
        r.push_back(texto.substr(static_cast<size_t>(std::max<long>(0, i->position() - 20)), 40));
    return r;
}

// Words marked in the manual as `"Boa"<!--#chave-->`.
std::map<std::string, std::string> palavrasmarcadas(const std::string& texto) {
    std::map<std::string, std::string> r;
    static const std::regex marca(R"re("([^"]+)"<!--#([a-z0-9_.]+)-->)re");
    for (std::sregex_iterator i(texto.begin(), texto.end(), marca), fim; i != fim; ++i)
        r[(*i)[2]] = (*i)[1];
    return r;
}

// The game's own string literals (adjacent literals joined), each followed by '\x01'.
std::string textosdojogo() {
    const std::filesystem::path raiz =
        std::filesystem::path(TARVELLO_MANUAL).parent_path().parent_path() / "src";
    std::string textos;
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex juncao(R"re("\s*\n\s*")re");
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::string codigo{std::istreambuf_iterator<char>(f), {}};
        codigo = std::regex_replace(codigo, juncao, "");
        for (std::sregex_iterator i(codigo.begin(), codigo.end(), literal), fim; i != fim; ++i)
            textos += std::regex_replace((*i)[1].str(), std::regex(R"(\\")"), "\"") + '\x01';
    }
    return textos;
}

// The highest asking price, in percent of the value, at which a listed player may still sell.
long long tetodevenda() {
    const int64_t valor = 1'000'000;
    long long teto = -1;
    for (long long p = 100; p <= 300; ++p)
        if (limiarvendalistado(valor * p / 100, valor) != kNuncaVende) teto = p;
    return teto;
}

// Energy a player of this age loses over the two halves of a full match, by the game's own
// tiring steps, with balanced tactics and no "Resistência".
long long perdaemumapartida(int idade) {
    Mundo m = mundo(2);
    TEscalacao& r = escala442(m, 0);
    TJogador& j = m.jogadores[r[5]];
    j.idade = idade;
    j.energia = 100;
    j.habilidade1 = j.habilidade2 = 7;
    for (int tempo = 0; tempo < 2; ++tempo)
        for (int minuto : {10, 15, 20, 25, 35, 40, 45}) desgaste(m, 0, minuto);
    return 100 - j.energia;
}

// Energy a player of a human club gets back after his club's match.
long long recuperacao(int idade, bool jogou) {
    Mundo m = mundo(2);
    m.times[0].humano = 1;
    const int id = daposicao(m, 0, kMeioCampo)[0];
    TJogador& j = m.jogadores[id];
    j.idade = idade;
    j.energia = 40;  // enough to stay clear of the new breath of an exhausted player
    j.jogounapartida = jogou ? 1 : 0;
    recuperaenergia(m, id);
    return j.energia - 40;
}

// The new breath of a human club's exhausted player after a match (the automatic substitutions
// on): the lowest energy left untouched, and the lowest and highest energy it gives.
long long folego(int qual) {
    Mundo m = mundo(2);
    m.times[0].humano = 1;
    const int id = daposicao(m, 0, kMeioCampo)[0];
    TJogador& j = m.jogadores[id];
    j.idade = 80;  // recovers nothing after playing: the energy left is the one he ended with
    if (qual == 0)
        for (int e = 0; e <= 100; ++e) {
            bool intocado = true;  // a draw may land on the same energy: many tries tell
            for (int k = 0; k < 100 && intocado; ++k) {
                j.energia = e;
                j.jogounapartida = 1;
                recuperaenergia(m, id);
                intocado = j.energia == e;
            }
            if (intocado) return e;
        }
    long long menor = 100, maior = 0;
    for (int k = 0; k < 500; ++k) {
        j.energia = 10;
        j.jogounapartida = 1;
        recuperaenergia(m, id);
        menor = std::min<long long>(menor, j.energia);
        maior = std::max<long long>(maior, j.energia);
    }
    return qual < 0 ? menor : maior;
}

// The computer's second-half substitution at a human club (the option on): the energy below
// which a starter is taken off, or, with `banco`, the highest energy of a bench player of his
// position who is still not brought on.
long long trocaautomatica(bool banco) {
    for (int e = 100; e >= 0; --e) {
        Mundo m = mundo(2);
        m.times[0].humano = 1;
        escala442(m, 0);
        escala442(m, 1);
        const int jogo = jogomanual(m, 0, 1);
        TEscalacao& r = *linhade(m, 0);
        for (int s = 1; s <= 11; ++s) m.jogadores[static_cast<size_t>(r[s])].energia = 100;
        for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s)
            if (r[s] > 0) m.jogadores[static_cast<size_t>(r[s])].energia = banco ? e : 100;
        if (!banco) m.jogadores[static_cast<size_t>(r[5])].energia = e;
        if (banco) m.jogadores[static_cast<size_t>(r[5])].energia = 50;
        m.diajogo.tempo = 2;
        m.diajogo.minuto = 45;
        for (int k = 0; k < 50 && m.diajogo.jogos[0].substituicoes[0] == 3; ++k)
            substituicaocomputador(m, jogo, 1, 0);
        const bool trocou = m.diajogo.jogos[0].substituicoes[0] < 3;
        if (!banco && trocou) return e + 1;
        if (banco && !trocou) return e;
    }
    return -1;
}

// The lowest energy at which a starter confirmed with "Jogar >>" does not complain.
long long energiasemqueixa() {
    for (int e = 0; e <= 100; ++e) {
        Mundo m = mundo(2);
        m.times[0].humano = 1;
        const int id = daposicao(m, 0, kMeioCampo)[0];
        TJogador& j = m.jogadores[id];
        j.escalacao = 1;
        j.energia = e;
        j.habilidade1 = 7;
        j.moral = 2;
        verificatitulares(m, 0);
        if (j.moral == 2) return e;
    }
    return -1;
}

long long substituicoes(int competicao) {
    Mundo m = mundo(2);
    m.estado.competicaoatual = competicao;
    return limitesubstituicoes(m);
}

long long premiodaliga(int sistema, int divisao, int lugar) {
    Mundo m = mundo(2);
    m.estado.sistemadisputa = sistema;
    return premioliga(m, divisao, lugar);
}

// What "Pegar 500 mil emprestado" adds, and the debt at which the bank stops lending.
long long parceladobanco() {
    Mundo m = mundopequeno(2, 18);
    pegaemprestimo(m, 0);
    return m.financas[0].emprestimo;
}
long long limitedobanco() {
    Mundo m = mundopequeno(2, 18);
    for (int k = 0; k < 100 && pegaemprestimo(m, 0);) ++k;
    return m.financas[0].emprestimo;
}

// A new coach's board and fans.
long long confiancaaocontratar(bool diretoria) {
    Mundo m = mundopequeno(2, 18);
    const int tec = m.times[0].tecnico;
    m.times[0].tecnico = -1;
    m.tecnicos[tec].time = -1;
    m.times[0].confiancadiretoria = m.times[0].confiancatorcida = 3;
    contrata(m, 0, tec);
    return diretoria ? m.times[0].confiancadiretoria : m.times[0].confiancatorcida;
}

// The floor both gauges are lifted to when a season opens.
long long confiancaaoabrirano() {
    Mundo m = mundopequeno(2, 18);
    m.times[0].confiancadiretoria = m.times[0].confiancatorcida = 3;
    abreano(m);
    return std::min(m.times[0].confiancadiretoria, m.times[0].confiancatorcida);
}

// A season's sponsorship of 28 weeks for a club whose division pays $1 500 000 a week on
// average (clubs of $1 000 000, 1 500 000, 2 000 000 and 1 500 000).
long long patrociniodafolha() {
    Mundo m = mundopequeno(4, 18);
    const int folhas[] = {1'000'000, 1'500'000, 2'000'000, 1'500'000};
    for (int t = 0; t < 4; ++t) {
        m.times[t].divisao = 1;
        m.financas[t].salariosemanal = folhas[t];
    }
    m.times[0].humano = 1;
    patrociniosalarios(m, 0, 28);
    return m.financas[0].patrocinio;
}

// A human club's two gauges after one league match in the 10-club format, from a board of 50:
// `mando` is the match's venue code (1 home win or home draw, 2 away win).
std::pair<int, int> depoisdapartida(int resultado, int mando, int lugar, int dinheiro, int torcida,
                                    int nivel = 18, int tipo = kLiga, int difnivel = 0) {
    Mundo m = mundopequeno(2, 18);
    m.estado.sistemadisputa = 4;
    TTime& t = m.times[0];
    t.humano = 1;
    t.dinheiro = dinheiro;
    t.nivel = nivel;
    t.confiancadiretoria = 50;
    t.confiancatorcida = torcida;
    t.colocacoes[tipo] = lugar;
    atualizaconfianca(m, tipo, 0, resultado, mando, difnivel);
    return {t.confiancadiretoria, t.confiancatorcida};
}

// What a negative cash costs the board in a match of mid-table, on top of the result.
long long custodadivida(int resultado, int mando) {
    return depoisdapartida(resultado, mando, 5, 1, 60).first -
           depoisdapartida(resultado, mando, 5, -1, 60).first;
}

// What fans below 40 cost the board in a draw at mid-table.
long long custodatorcida(int nivel) {
    return depoisdapartida(kEmpate, 1, 5, 1, 90, nivel).first -
           depoisdapartida(kEmpate, 1, 5, 1, 20, nivel).first;
}

// The lowest league place at which a player refuses to renew for the same salary.
long long ultimolugarquerecusa() {
    int lugar = 0;
    while (lugar < 20 &&
           respostacontrato(50'000, 50'000, lugar + 1, 100) == RespostaContrato::Recusa)
        ++lugar;
    return lugar;
}

}  // namespace

TEST(Manual, FigurasConferemComAsRegras) {
    const std::map<std::string, std::function<long long()>> regras = {
        {"energia.perde.17", [] { return perdaemumapartida(17); }},
        {"energia.perde.25", [] { return perdaemumapartida(25); }},
        {"energia.perde.32", [] { return perdaemumapartida(32); }},
        {"energia.perde.36", [] { return perdaemumapartida(36); }},
        {"energia.perde.42", [] { return perdaemumapartida(42); }},
        {"energia.volta.jogou.25", [] { return recuperacao(25, true); }},
        {"energia.volta.descansou.25", [] { return recuperacao(25, false); }},
        {"energia.volta.jogou.35", [] { return recuperacao(35, true); }},
        {"energia.volta.descansou.35", [] { return recuperacao(35, false); }},
        {"energia.volta.jogou.45", [] { return recuperacao(45, true); }},
        {"energia.volta.descansou.45", [] { return recuperacao(45, false); }},
        {"energia.cansado", energiasemqueixa},
        {"energia.folego", [] { return folego(0); }},
        {"energia.folego.minimo", [] { return folego(-1); }},
        {"energia.folego.maximo", [] { return folego(1); }},
        {"substituicao.cansado", [] { return trocaautomatica(false); }},
        {"substituicao.banco", [] { return trocaautomatica(true); }},
        {"substituicoes", [] { return substituicoes(kLiga); }},
        {"substituicoes.amistoso", [] { return substituicoes(kAmistoso); }},
        {"patrocinio.1", [] { return patrociniodivisao(1); }},
        {"patrocinio.2", [] { return patrociniodivisao(2); }},
        {"patrocinio.3", [] { return patrociniodivisao(3); }},
        {"patrocinio.4", [] { return patrociniodivisao(4); }},
        {"premio.liga.1.campeao.20", [] { return premiodaliga(2, 1, 1); }},
        {"premio.liga.1.campeao.10", [] { return premiodaliga(4, 1, 1); }},
        {"premio.liga.1.vice", [] { return premiodaliga(2, 1, 2); }},
        {"premio.liga.2.campeao", [] { return premiodaliga(2, 2, 1); }},
        {"premio.liga.2.vice", [] { return premiodaliga(2, 2, 2); }},
        {"premio.liga.3.campeao", [] { return premiodaliga(2, 3, 1); }},
        {"premio.liga.3.vice", [] { return premiodaliga(2, 3, 2); }},
        {"premio.liga.4.campeao", [] { return premiodaliga(2, 4, 1); }},
        {"premio.liga.4.vice", [] { return premiodaliga(2, 4, 2); }},
        {"premio.copa.campeao", [] { return kPremioCopaCampeao; }},
        {"premio.copa.vice", [] { return kPremioCopaVice; }},
        {"premio.continental1.campeao", [] { return kPremioContinental1Campeao; }},
        {"premio.continental1.vice", [] { return kPremioContinental1Vice; }},
        {"premio.continental2.campeao", [] { return kPremioContinental2Campeao; }},
        {"premio.continental2.vice", [] { return kPremioContinental2Vice; }},
        {"premio.mundial.campeao", [] { return kPremioMundialCampeao; }},
        {"premio.mundial.vice", [] { return kPremioMundialVice; }},
        {"premio.estadual.campeao", [] { return kPremioEstadualCampeao; }},
        {"premio.estadual.vice", [] { return kPremioEstadualVice; }},
        {"premio.artilheiro.liga", [] { return kPremioArtilheiroLiga; }},
        {"premio.artilheiro.copa", [] { return kPremioArtilheiroCopa; }},
        {"premio.artilheiro.estadual", [] { return kPremioArtilheiroEstadual; }},
        {"emprestimo.parcela", parceladobanco},
        {"emprestimo.limite", limitedobanco},
        {"emprestimo.juros", [] { return jurossemanais(1'000'000) / 10'000; }},
        {"elenco.maximo", [] { return kMaximoElenco; }},
        {"leilao.chance", [] { return kChanceLanceHumano; }},
        {"leilao.elenco", [] { return kElencoParaLeiloes; }},
        {"venda.teto", tetodevenda},
        {"emprestimo.jogador.dias", [] { return kDiasEmprestimo; }},
        {"emprestimo.jogador.maximo", [] { return kMaximoEmprestados; }},
        {"confianca.diretoria.inicio", [] { return confiancaaocontratar(true); }},
        {"confianca.torcida.inicio", [] { return confiancaaocontratar(false); }},
        {"confianca.novatemporada", confiancaaoabrirano},
        {"confianca.demissao", [] { return kConfiancaMinimaDiretoria; }},
        {"confianca.divida.derrota", [] { return custodadivida(kDerrota, 1); }},
        {"confianca.divida.empate", [] { return custodadivida(kEmpate, 1); }},
        {"confianca.divida.vitoria", [] { return custodadivida(kVitoria, 1); }},
        {"confianca.derrota.diretoria",
         [] { return 50 - depoisdapartida(kDerrota, 2, 9, 1, 60).first; }},
        {"confianca.derrota.torcida",
         [] { return 60 - depoisdapartida(kDerrota, 2, 9, 1, 60).second; }},
        {"confianca.torcida.baixa", [] { return custodatorcida(18); }},
        {"confianca.torcida.baixa.forte", [] { return custodatorcida(21); }},
        {"confianca.vitoria.diretoria",
         [] { return depoisdapartida(kVitoria, 1, 1, 1, 60).first - 50; }},
        {"confianca.vitoria.torcida",
         [] { return depoisdapartida(kVitoria, 1, 1, 1, 60).second - 60; }},
        {"confianca.estadual.derrota",
         [] { return 50 - depoisdapartida(kDerrota, 2, 4, 1, 60, 18, kEstadual, 3).first; }},
        {"contrato.recusa.lugar", ultimolugarquerecusa},
        {"patrocinio.folha.exemplo", patrociniodafolha},
    };
    const std::string texto = lemanual();
    ASSERT_FALSE(texto.empty()) << TARVELLO_MANUAL;
    const auto figuras = figurasmarcadas(texto);
    for (const auto& [chave, regra] : regras) {
        const auto f = figuras.find(chave);
        if (f == figuras.end()) {
            ADD_FAILURE() << "o manual não cita mais a figura " << chave;
            continue;
        }
        EXPECT_EQ(f->second, regra()) << chave;
    }
    // Money is written one way, so a figure in another form is neither misread nor missed.
    for (const std::string& trecho : dinheirodeoutrojeito(texto))
        ADD_FAILURE() << "dinheiro escrito de outro jeito: " << trecho;
    // A figure the manual marks but nothing checks could drift unseen.
    for (const auto& [chave, valor] : figuras)
        EXPECT_TRUE(regras.count(chave)) << "figura sem conferência: " << chave << " = " << valor;

    // Words the screens show, marked the same way.
    const std::map<std::string, std::string> palavras = {
        {"moral.1", palavramoral(1)},
        {"moral.2", palavramoral(2)},
        {"moral.3", palavramoral(3)},
    };
    const auto marcadas = palavrasmarcadas(texto);
    for (const auto& [chave, palavra] : palavras) {
        const auto p = marcadas.find(chave);
        if (p == marcadas.end()) {
            ADD_FAILURE() << "o manual não cita mais a palavra " << chave;
            continue;
        }
        EXPECT_EQ(p->second, palavra) << chave;
    }
    for (const auto& [chave, palavra] : marcadas)
        EXPECT_TRUE(palavras.count(chave))
            << "palavra sem conferência: " << chave << " = " << palavra;
}

// Every text the manual quotes between double quotes (a menu, a button, a window, a message) is
// one the game shows: it is found in the game's own string literals, adjacent literals joined.
// The few quotes that are not game texts are listed here on purpose.
TEST(Manual, CitacoesExistemNoJogo) {
    const std::set<std::string> parafrases = {
        "Comprar ... por $...?",  // the purchase question, with the name and the price elided
        "Tática: ...",            // the main screen's tactic line, its settings elided
        "O dia de jogo",          // a section of the manual
    };
    std::string manual = lemanual();
    ASSERT_FALSE(manual.empty());
    // Markers and code spans are not quotes; line breaks inside a quote are spaces.
    manual = std::regex_replace(manual, std::regex("<!--[\\s\\S]*?-->"), "");
    manual = std::regex_replace(manual, std::regex("`[^`]*`"), "");
    manual = std::regex_replace(manual, std::regex("\\s+"), " ");

    const std::string textos = textosdojogo();
    ASSERT_GT(textos.size(), 10000u);

    int citacoes = 0;
    static const std::regex aspas("\"([^\"]+)\"");
    for (std::sregex_iterator i(manual.begin(), manual.end(), aspas), fim; i != fim; ++i) {
        const std::string c = (*i)[1];
        ++citacoes;
        if (parafrases.count(c)) continue;
        EXPECT_NE(textos.find(c), std::string::npos) << "o jogo não mostra \"" << c << "\"";
    }
    EXPECT_GT(citacoes, 100);
}

TEST(Manual, DocumentoRtfCompletoNaPastaDoMundo) {
    const auto raiz = pastatemporaria("tarvello_manual");
    std::filesystem::remove_all(raiz);
    std::filesystem::create_directories(raiz);
    ASSERT_EQ(gravamanual(raiz), "");
    std::ifstream f(raiz / kArquivoManual, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(f), {}};
    std::filesystem::remove_all(raiz);

    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    // Every group closes, and nothing outside the document's one group.
    int profundidade = 0, minimo = 1;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{') ++profundidade;
        if (rtf[i] == '}') --profundidade;
        if (i + 2 < rtf.size() && i > 0) minimo = std::min(minimo, profundidade);
    }
    EXPECT_EQ(profundidade, 0);
    EXPECT_GE(minimo, 1);
    for (unsigned char c : rtf) ASSERT_LT(c, 0x80) << "RTF must be plain ASCII";
    const struct {
        const char* trecho;
        bool presente;
    } casos[] = {
        {"Manual do Tarvello", true},
        {"Energia e rod\\'edzio", true},             // accents as code points
        {"{\\b a compra \\'e9 definitiva}", false},  // bold text closes its own group...
        {"{\\b A compra \\'e9 definitiva}", true},   // ...and keeps its words
        {"\\trowd", true},                           // tables are tables
        {"\\pngblip", true},                         // pictures come along
        {"<!--", false},                             // markers never show
        {"**", false},
        {"](", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(rtf.find(c.trecho) != std::string::npos, c.presente) << c.trecho;
}

// Texts the game shows are spelt and spaced as a Brazilian reader expects: the slips players
// met once stay gone.
TEST(Textos, SemErrosDeGrafia) {
    const std::string textos = textosdojogo();
    ASSERT_GT(textos.size(), 10000u);
    const char* const erros[] = {
        "Penaltis",     "penalty e",   "penaltys", "vende-lo",   "edita-la",     "contrata-lo",
        "equivale à",   "à um ",       "à cada",   "So mostrar", "ténicos",      "Um expulsão",
        "demitir,porq", "Prêmios:Cam", "Estadio:", "Pais:",      ":que negócio",
    };
    for (const char* erro : erros)
        EXPECT_EQ(textos.find(erro), std::string::npos)
            << "o jogo ainda escreve \"" << erro << "\"";
}
