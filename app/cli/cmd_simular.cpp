// "simular": starts a new game and plays its dates with every club run by the computer, then
// prints the tables, the champions and the top scorers. A seed gives the same output byte for
// byte; the time taken goes to standard error so that it never changes the output.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "saidajson.h"
#include "comandos.h"
#include "conferesalvamento.h"
#include "robo.h"
#include "club/amistosos.h"
#include "club/estadio.h"
#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "competitions/copas.h"
#include "competitions/tabela.h"
#include "competitions/liga.h"
#include "competitions/temporada.h"
#include "jogonovo.h"
#include "relatoriojson.h"
#include "match/diajogo.h"
#include "match/estatisticas.h"
#include "match/interacao.h"
#include "match/relatorios.h"
#include "model/datas.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "newgame/salvamento.h"
#include "records/ordemligas.h"
#include "records/saudemundo.h"
#include "season/registraevento.h"
#include "season/tecnico.h"
#include "club/contratos.h"

namespace tarvello::cli {
namespace {

// Returns an empty string for any index outside m.times, so a player or coach without a club (-1)
// prints a blank name.
std::string nome(const Mundo& m, int c) {
    return c >= 0 && c < static_cast<int>(m.times.size())
               ? m.times[static_cast<size_t>(c)].nome.utf8()
               : std::string();
}

// Text left-aligned in `largura` characters (names are UTF-8: count characters, not bytes).
std::string alinha(const std::string& t, size_t largura) {
    // Counts characters by skipping UTF-8 continuation bytes: "Grêmio" is 7 bytes and 6
    // characters, so a width of 28 adds 22 spaces. Text at or over the width is returned uncut.
    size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n >= largura ? t : t + std::string(largura - n, ' ');
}

// Returns the index of the first league whose country is `pais`, or -1 when none matches. It turns
// a champion's country region into the league index that nomecompeticao takes.
int ligadopais(const Mundo& m, int pais) {
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l)
        if (m.ligas[static_cast<size_t>(l)].pais == pais) return l;
    return -1;
}

nlohmann::json relatoriopartidajson(const Mundo& m, const TPartida& p, const IndiceRelatorios& x) {
    // Gives null when the index holds no report for the match. The index must have been refreshed
    // with atualiza for the current world, as the callers do before building match JSON.
    const int i = x.relatorio(p);
    return i < 0 ? nlohmann::json(nullptr) : relatoriojson(m, i, x);
}

// The computer's answers, with the game's notices (a competition that cannot be played) on
// standard error.
class InteracaoAvisos : public InteracaoComputador {
public:
    // Notices go to standard error so that standard output stays the same for the same seed.
    void aviso(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
};

// "jogado" is turned into a boolean, and "relatorio" nests the match's stored report or null.
nlohmann::json partidajson(const Mundo& m, const TPartida& p, const IndiceRelatorios& x) {
    return {{"mandante", p.mandante},
            {"visitante", p.visitante},
            {"nomemandante", nome(m, p.mandante)},
            {"nomevisitante", nome(m, p.visitante)},
            {"golsmandante", p.golsmandante},
            {"golsvisitante", p.golsvisitante},
            {"penaltismandante", p.penaltismandante},
            {"penaltisvisitante", p.penaltisvisitante},
            {"competicao", p.competicao},
            {"nomecompeticao", nomecompeticao(m, p.competicao, p.liga)},
            {"rodada", p.rodada},
            {"turno", p.turno},
            {"chave", p.chave},
            {"jogado", p.jogado != 0},
            {"data", textodata(p.data)},
            {"liga", p.liga},
            {"renda", p.renda},
            {"publico", p.publico},
            {"relatorio", relatoriopartidajson(m, p, x)}};
}

// "posicao" carries the row's label, a string, and the text table prints it with get<std::string>.
nlohmann::json tabelajson(const Mundo& m, const std::vector<TLinhaTabela>& linhas) {
    nlohmann::json t = nlohmann::json::array();
    for (const TLinhaTabela& l : linhas)
        t.push_back({{"posicao", l.rotulo},
                     {"time", l.time},
                     {"nome", nome(m, l.time)},
                     {"pontos", l.pontos},
                     {"jogos", l.jogos},
                     {"vitorias", l.vitorias},
                     {"empates", l.empates},
                     {"derrotas", l.derrotas},
                     {"golspro", l.golspro},
                     {"golscontra", l.golscontra}});
    return t;
}

// Prefers the division's classification order. If that row holds no club index of 0 or more, it
// falls back to the division's club list. The caller sorts the result with ordenatabela either
// way.
std::vector<int> divisaodaliga(const TLiga& l, int d) {
    std::vector<int> r;
    for (int t : l.classificacao[d])
        if (t >= 0) r.push_back(t);
    if (r.empty())
        for (int t : l.times[d])
            if (t >= 0) r.push_back(t);
    return r;
}

nlohmann::json ligasjson(const Mundo& m) {
    nlohmann::json ligas = nlohmann::json::array();
    for (const TLiga& l : m.ligas) {
        nlohmann::json divisoes = nlohmann::json::array();
        // At most four divisions are listed, even when numdivisoes is larger.
        for (int d = 0; d < l.numdivisoes && d < 4; ++d) {
            const auto linhas = ordenatabela(m, divisaodaliga(l, d), kLiga);
            nlohmann::json div = {{"divisao", d + 1}, {"tabela", tabelajson(m, linhas)}};
            // A champion is named only once the league is marked finished and the table has rows;
            // it is the first row of the sorted table.
            if (m.ligaencerrada && !linhas.empty())
                div["campeao"] = {{"time", linhas[0].time}, {"nome", nome(m, linhas[0].time)}};
            divisoes.push_back(div);
        }
        ligas.push_back(
            {{"pais", l.pais}, {"nome", std::string(nomepais(l.pais))}, {"divisoes", divisoes}});
    }
    return ligas;
}

nlohmann::json campeoesjson(const Mundo& m) {
    nlohmann::json campeoes = nlohmann::json::array();
    // Takes this season's first places from the placings history for competitions numbered below
    // kCopaMundo. The national-team tournament and the state championships are added separately
    // below.
    for (const THistoricoColocado& h : m.historicocolocados)
        if (h.temporada == m.estado.temporada && h.colocacao == 1 && h.competicao < kCopaMundo) {
            nlohmann::json c = {{"competicao", h.competicao},
                                {"regiao", h.regiao},
                                {"divisao", h.divisao},
                                {"time", h.time},
                                {"nome", nome(m, h.time)}};
            if (const std::string n = nomeinternacional(h.competicao, h.regiao); !n.empty())
                c["nomecompeticao"] = n;
            campeoes.push_back(c);
        }
    // The national-team tournament of the season, once its final is played: its champion country.
    if (const TTorneio& x = m.estado.torneio;
        x.competicao >= kCopaMundo && x.competicao <= kEurocopa && x.encerrado) {
        // c is the tournament's offset from kCopaMundo. edicoes counts editions held, so the
        // latest is at edicoes-1: 3 editions read entry 2. Only entries 0..49 are read.
        const int c = x.competicao - kCopaMundo;
        const int ed = m.estado.edicoes[c] - 1;
        if (ed >= 0 && ed < 50) {
            const int pais = m.estado.historicotorneios[c].campeao[ed];
            campeoes.push_back(
                {{"competicao", x.competicao},
                 {"regiao", -1},
                 {"edicao", ed + 1},
                 {"pais", pais},
                 {"nome", std::string(nomepais(pais))},
                 {"vice", std::string(nomepais(m.estado.historicotorneios[c].vice[ed]))}});
        }
    }
    // State champions are stored per season. A state's champion is listed only when the season has
    // an entry, the state holds a championship, the champion index is 0 or more and faseestadual
    // has reached 8.
    const size_t t = static_cast<size_t>(m.estado.temporada);
    if (t < m.campeoesestaduais.size())
        for (int s = 0; s < kNumEstados; ++s) {
            const int c = m.campeoesestaduais[t].campeao[s];
            if (m.estaduais[static_cast<size_t>(s)].temestadual && c >= 0 &&
                m.estado.faseestadual >= 8)
                campeoes.push_back({{"competicao", kEstadual},
                                    {"regiao", s},
                                    {"sigla", std::string(siglaestado(s))},
                                    {"time", c},
                                    {"nome", nome(m, c)}});
        }
    return campeoes;
}

// Average strength and age of the players of a club (every club for -1).
nlohmann::json resumojogadores(const Mundo& m, int time) {
    // Sums strength and age, then divides and rounds to two decimals. With no players the divisor
    // is 1, so both means come out 0.
    long long n = 0, forca = 0, idade = 0;
    auto soma = [&](const TJogador& p) {
        ++n;
        forca += p.forca;
        idade += p.idade;
    };
    if (time >= 0) {
        for (int j : elencoatual(m, time)) soma(m.jogadores[static_cast<size_t>(j)]);
    } else {
        // For the whole world, players are counted from index 1, and only those whose club index
        // lies inside m.times.
        for (size_t j = 1; j < m.jogadores.size(); ++j)
            if (m.jogadores[j].time >= 0 && m.jogadores[j].time < static_cast<int>(m.times.size()))
                soma(m.jogadores[j]);
    }
    const double d = n > 0 ? static_cast<double>(n) : 1.0;
    return {{"jogadores", n},
            {"forcamedia", std::round(forca / d * 100) / 100},
            {"idademedia", std::round(idade / d * 100) / 100}};
}

// The coaches hired during season `temporada`, in hiring order.
nlohmann::json contratacoesjson(const Mundo& m, int temporada) {
    // Each hire is listed in table order with the coach's name, which is left empty when the coach
    // index is out of range.
    nlohmann::json r = nlohmann::json::array();
    for (const TContratacaoTecnico& c : m.contratacoestecnicos) {
        if (c.temporada != temporada) continue;
        const bool valido = c.tecnico >= 0 && c.tecnico < static_cast<int>(m.tecnicos.size());
        r.push_back({{"tecnico", c.tecnico},
                     {"nome", valido ? m.tecnicos[static_cast<size_t>(c.tecnico)].nome.utf8()
                                     : std::string()},
                     {"temporada", c.temporada},
                     {"time", c.time}});
    }
    return r;
}

// Rounds to two decimals: 3.14159 becomes round(314.159) = 314, then 3.14.
double arredonda(double x) { return std::round(x * 100) / 100; }

// The world's health at the season's end, added to the season's "mundo" entry.
void acrescentasaude(const Mundo& m, nlohmann::json& mundo) {
    // All figures come from medesaude and medeordem, measured on the world as it stands when the
    // season's summary is built.
    const TSaudeMundo s = medesaude(m);
    mundo["idades"] = {
        {"ate19", s.ate19}, {"de20a34", s.de20a34}, {"de35emdiante", s.de35emdiante}};
    mundo["aposentadorias"] = s.aposentadorias;
    nlohmann::json divisoes = nlohmann::json::array();
    for (const TForcaDivisao& d : s.forcadivisoes)
        divisoes.push_back(
            {{"pais", d.pais}, {"divisao", d.divisao}, {"forcamedia", arredonda(d.forcamedia)}});
    mundo["forcadivisoes"] = divisoes;
    mundo["forca100"] = s.forca100;
    mundo["elencos"] = {{"medio", arredonda(s.elencomedio)}, {"menor", s.menorelenco}};
    mundo["vendas"] = {{"entrejogadas", s.vendasentrejogadas},
                       {"paranaojogadas", s.vendasparanaojogadas},
                       {"denaojogadas", s.vendasdenaojogadas}};
    nlohmann::json dividas = nlohmann::json::array();
    // Divisions with no clubs are left out, and divisions are numbered from 1.
    for (size_t d = 0; d < s.dividas.size(); ++d)
        if (s.dividas[d].clubes > 0)
            dividas.push_back({{"divisao", d + 1},
                               {"clubes", s.dividas[d].clubes},
                               {"novermelho", s.dividas[d].novermelho}});
    mundo["dividas"] = dividas;
    mundo["tecnicos"] = {{"demissoes", s.demissoes}, {"contratacoes", s.contratacoes}};
    nlohmann::json ligas = nlohmann::json::array();
    for (const TOrdemLiga& o : medeordem(m))
        ligas.push_back({{"pais", o.pais},
                         {"correlacaoposicoes",
                          o.correlacaoposicoes ? nlohmann::json(arredonda(*o.correlacaoposicoes))
                                               : nlohmann::json(nullptr)},
                         {"promovidos", o.promovidos},
                         {"promovidosrebaixados", o.promovidosrebaixados}});
    mundo["ligas"] = ligas;
}

// A followed club at a season's end: who runs it, its place and money, the board's and the
// fans' confidence and its squad (size, mean strength and age, the mean strength of its best
// goalkeeper and best ten outfield players, and how many of the players it keeps off the sale
// list were on an expired contract by its last match).
nlohmann::json acompanhado(const Mundo& m, int time, int demissoes) {
    // Counts a club's players on contracts that ended before its last played match, and measures a
    // strong eleven from its best players.
    const TTime& c = m.times[static_cast<size_t>(time)];
    std::vector<int> goleiros, linha;
    // Contracts that had run out by the club's last match of the season: a coach renews at his
    // turns, and the weeks after his last match have none.
    double ultimojogo = 0;
    // The latest date of any played match involving the club. It stays 0 when the club played
    // none.
    for (const TPartida& p : m.partidas)
        if (p.jogado && (p.mandante == time || p.visitante == time))
            ultimojogo = std::max(ultimojogo, p.data);
    int vencidos = 0;
    for (int j : elencoatual(m, time)) {
        const TJogador& p = m.jogadores[static_cast<size_t>(j)];
        (p.posicaooriginal == kGoleiro ? goleiros : linha).push_back(p.forca);
        // A player adds 1 when his contract ends before that date and he is not on the sale list.
        vencidos += p.contratoate < ultimojogo && !p.avenda;
    }
    // Sorting through reverse iterators puts each list in descending order of strength.
    std::sort(goleiros.rbegin(), goleiros.rend());
    std::sort(linha.rbegin(), linha.rend());
    // The best goalkeeper plus up to ten outfield players, always divided by 11. For example, no
    // goalkeeper and ten players of strength 50 give 500 / 11 = 45.45.
    long long onze = goleiros.empty() ? 0 : goleiros.front();
    for (size_t i = 0; i < linha.size() && i < 10; ++i) onze += linha[i];
    nlohmann::json elenco = resumojogadores(m, time);
    elenco["forcaonze"] = std::round(static_cast<double>(onze) / 11.0 * 100) / 100;
    elenco["vencidos"] = vencidos;
    // The weekly wage falls back to 0 when the finance table is shorter than the club table.
    const bool financas = static_cast<size_t>(time) < m.financas.size();
    return {{"time", time},
            {"humano", c.humano != 0},
            {"divisao", c.divisao},
            {"posicao", c.divisao > 0 ? posicaonaliga(m, time) : 0},
            {"dinheiro", c.dinheiro},
            {"salariosemanal", financas ? m.financas[static_cast<size_t>(time)].salariosemanal : 0},
            {"confiancadiretoria", c.confiancadiretoria},
            {"confiancatorcida", c.confiancatorcida},
            {"demissoes", demissoes},
            {"elenco", elenco}};
}

// A finished season: tables, champions, and per division the clubs going up and down, as
// promotion and relegation will move them (worked out on a copy of the world, by the same rule).
nlohmann::json resumotemporada(const Mundo& m) {
    // The "mundo" entry starts with the player means, and the health figures are then added to it.
    nlohmann::json r = {{"temporada", m.estado.temporada},
                        {"ligas", ligasjson(m)},
                        {"campeoes", campeoesjson(m)},
                        {"mundo", resumojogadores(m, -1)},
                        {"contratacoes", contratacoesjson(m, m.estado.temporada)}};
    acrescentasaude(m, r["mundo"]);
    // Promotion and relegation run on a copy so the real world is left as it was. The copy's new
    // divisions are then compared with the current ones.
    Mundo depois = m;
    for (int l = 0; l < static_cast<int>(depois.ligas.size()); ++l) promoverebaixa(depois, l);
    for (size_t l = 0; l < m.ligas.size(); ++l) {
        const TLiga& x = m.ligas[l];
        for (int d = 0; d < x.numdivisoes && d < 4; ++d) {
            nlohmann::json sobem = nlohmann::json::array(), descem = nlohmann::json::array(),
                           entram = nlohmann::json::array();
            for (int t : x.times[d]) {
                if (t < 0 || t >= static_cast<int>(m.times.size())) continue;
                const int nova = depois.times[static_cast<size_t>(t)].divisao;
                // A new division that is smaller but not 0 means promotion. A new division of 0 or
                // a larger one means relegation. A club that stays put is listed in neither.
                if (nova >= 1 && nova < d + 1)
                    sobem.push_back(t);
                else if (nova == 0 || nova > d + 1)
                    descem.push_back(t);
            }
            // A club now in division d whose current division is 0 came in from outside the
            // divisions.
            for (int t : depois.ligas[l].times[d])
                if (t >= 0 && t < static_cast<int>(m.times.size()) &&
                    m.times[static_cast<size_t>(t)].divisao == 0)
                    entram.push_back(t);  // up from outside the divisions
            // The indexes line up because ligasjson walks the same leagues in the same order under
            // the same limit of four divisions.
            auto& div = r["ligas"][l]["divisoes"][static_cast<size_t>(d)];
            div["promovidos"] = sobem;
            div["rebaixados"] = descem;
            if (!entram.empty()) div["vindosdaregional"] = entram;
        }
    }
    return r;
}

// One finished season in the text output: the world's averages, and per division the champion
// and the clubs going up and down.
void imprimeresumo(const Mundo& m, const nlohmann::json& r) {
    std::printf("\ntemporada %d (%d): força média %.2f, idade média %.2f, %lld jogadores\n",
                r["temporada"].get<int>(), 2007 + r["temporada"].get<int>(),
                r["mundo"]["forcamedia"].get<double>(), r["mundo"]["idademedia"].get<double>(),
                r["mundo"]["jogadores"].get<long long>());
    const auto& w = r["mundo"];
    std::printf(
        "  idades: %d até 19, %d de 20 a 34, %d de 35 em diante; %d aposentadorias; %d com força "
        "100\n",
        w["idades"]["ate19"].get<int>(), w["idades"]["de20a34"].get<int>(),
        w["idades"]["de35emdiante"].get<int>(), w["aposentadorias"].get<int>(),
        w["forca100"].get<int>());
    std::printf("  força média por divisão:");
    for (const auto& d : w["forcadivisoes"])
        std::printf(" %s %dª %.2f;", std::string(nomepais(d["pais"].get<int>())).c_str(),
                    d["divisao"].get<int>(), d["forcamedia"].get<double>());
    std::printf(
        "\n  elencos: médio %.2f, menor %d; vendas: %d entre ligas jogadas, %d para ligas não "
        "jogadas, %d "
        "vindas delas\n",
        w["elencos"]["medio"].get<double>(), w["elencos"]["menor"].get<int>(),
        w["vendas"]["entrejogadas"].get<int>(), w["vendas"]["paranaojogadas"].get<int>(),
        w["vendas"]["denaojogadas"].get<int>());
    std::printf("  clubes do computador no vermelho:");
    for (const auto& d : w["dividas"])
        std::printf(" %dª %d de %d;", d["divisao"].get<int>(), d["novermelho"].get<int>(),
                    d["clubes"].get<int>());
    std::printf("\n  técnicos: %d demissões, %d contratações\n",
                w["tecnicos"]["demissoes"].get<int>(), w["tecnicos"]["contratacoes"].get<int>());
    std::printf("  ordem das ligas:");
    for (const auto& l : w["ligas"]) {
        std::printf(" %s", std::string(nomepais(l["pais"].get<int>())).c_str());
        if (!l["correlacaoposicoes"].is_null())
            std::printf(" correlação %.2f,", l["correlacaoposicoes"].get<double>());
        std::printf(" %d de %d promovidos rebaixados;", l["promovidosrebaixados"].get<int>(),
                    l["promovidos"].get<int>());
    }
    std::printf("\n");
    // Only summaries that carry "humanos" print the coaches' lines. The season loop always sets it
    // before printing.
    if (r.contains("humanos"))
        for (const auto& h : r["humanos"]) {
            std::printf("  técnico humano %d (%s): %s", h["tecnico"].get<int>(),
                        h["nome"].get<std::string>().c_str(),
                        h["clube"].get<int>() >= 0 ? h["nomeclube"].get<std::string>().c_str()
                                                   : "sem clube");
            if (h["clube"].get<int>() >= 0)
                std::printf(", %dª divisão, %dº lugar, dinheiro %d, empréstimo %d",
                            h["posicao"]["divisao"].get<int>(), h["posicao"]["posicao"].get<int>(),
                            h["dinheiro"].get<int>(), h["emprestimo"].get<int>());
            for (const auto& d : h["demissoes"])
                std::printf("; demitido (%s)", d["motivo"].get<std::string>().c_str());
            std::printf("\n");
        }
    for (const auto& l : r["ligas"])
        for (const auto& d : l["divisoes"]) {
            std::printf(
                "  %s %dª divisão: campeão %s", l["nome"].get<std::string>().c_str(),
                d["divisao"].get<int>(),
                d.contains("campeao") ? d["campeao"]["nome"].get<std::string>().c_str() : "-");
            // Prints the names of the clubs going up and then the clubs going down, from the lists
            // worked out on the copy.
            for (const char* chave : {"promovidos", "rebaixados"}) {
                std::printf("; %s:", chave);
                for (const auto& t : d[chave]) std::printf(" %s", nome(m, t.get<int>()).c_str());
            }
            std::printf("\n");
        }
}

// What the human coaches order at the start of a season when the command asks them to: up to
// `amistosos` friendlies each, against opponents drawn by the world's generator, and the
// expansion `obra` (seats per sector) when the club can pay for it.
void encomendasdoscoaches(Mundo& m, long long amistosos, const std::vector<int>& obra) {
    // Covers at most kMaxHumanos coaches and skips any whose club index is out of range.
    for (int k = 0; k < m.estado.numtecnicoshumanos && k < kMaxHumanos; ++k) {
        const int t = m.estado.timedotecnico[k];
        if (t < 0 || t >= static_cast<int>(m.times.size())) continue;
        // Opponents are drawn once per coach. Free dates are asked for again before each friendly,
        // after the previous booking, and the loop stops as soon as none is left.
        const std::vector<int> adversarios = adversariosamistoso(m, t);
        for (long long n = 0; n < amistosos && !adversarios.empty(); ++n) {
            const std::vector<int> datas = datasamistoso(m, t, false).datas;
            if (datas.empty()) break;
            // The date and opponent are drawn with the world's generator, so the same seed books
            // the same friendlies.
            const int data = datas[static_cast<size_t>(m.sorteia(static_cast<int>(datas.size())))];
            const int adversario =
                adversarios[static_cast<size_t>(m.sorteia(static_cast<int>(adversarios.size())))];
            marcaamistoso(m, t, adversario, data, m.sorteia(2) == 1);
        }
        // The stadium work is ordered only when exactly four numbers were given; the budget comes
        // from orcamento for those four sectors.
        if (obra.size() == 4)
            iniciaobra(m, t, orcamento(m, t, {obra[0], obra[1], obra[2], obra[3]}));
    }
}

// The human coaches' seasons: every dismissal as it happens, and per coach at the season's end
// his clubs, his club's league place and money. A coach is known by his record: the human
// coaches' slots follow their clubs, and a coach who changes clubs may change slots.
class CarreirasHumanas {
public:
    // The human coaches, in coach-table order: the `tecnico` 1..6 of the JSON.
    static std::vector<int> humanos(const Mundo& m) {
        // Lists coach records flagged human with a non-empty name. A coach's position in this list
        // plus 1 is the "tecnico" number in the JSON.
        std::vector<int> r;
        for (int t = 0; t < static_cast<int>(m.tecnicos.size()); ++t)
            if (m.tecnicos[static_cast<size_t>(t)].humano &&
                !m.tecnicos[static_cast<size_t>(t)].nome.vazio())
                r.push_back(t);
        return r;
    }

    // The dismissal letters of the day (the screens show and clear them): the human coaches'
    // are kept for the season's entry, and every club's dismissals of its coach are counted.
    void recolhe(Mundo& m) {
        // Reads the day's letters and then clears the list. It must run after every date and after
        // every turn of the season, so no letter is lost or counted twice. Dismissals with the
        // reason Pedido are kept for human coaches but not counted against the club.
        for (const TMudancaTecnico& d : m.mudancastecnicos) {
            if (d.humano) demissoes_[d.tecnicoantigo].push_back({d.time, d.motivo});
            if (d.motivo != MotivoDemissao::Pedido) ++porclube_[d.time];
        }
        m.mudancastecnicos.clear();
    }

    // How many times the club dismissed its coach (human or not) in the season so far.
    int demissoesdoclube(int time) const {
        // Clubs with no recorded dismissal give 0.
        const auto it = porclube_.find(time);
        return it == porclube_.end() ? 0 : it->second;
    }

    // The clubs the coaches hold as a season starts: they coach them in it.
    void iniciatemporada(const Mundo& m) {
        // Records each human coach's club as the season begins. temporada() lists it first among
        // his clubs.
        inicio_.clear();
        for (int t : humanos(m)) inicio_[t] = m.tecnicos[static_cast<size_t>(t)].time;
    }

    nlohmann::json temporada(const Mundo& m) {
        nlohmann::json r = nlohmann::json::array();
        // The season's slot selects the row of clubs the coach held in that slot. The starting
        // club comes first, then the slot's clubs not already listed, so the list has no repeats.
        const int slot = slottemporada(m);  // 1..10
        const std::vector<int> lista = humanos(m);
        for (size_t k = 0; k < lista.size(); ++k) {
            const int tecnico = lista[k];
            const TTecnico& t = m.tecnicos[static_cast<size_t>(tecnico)];
            const int clube =
                t.time >= 0 && t.time < static_cast<int>(m.times.size()) ? t.time : -1;
            std::vector<int> vistos;
            if (const auto it = inicio_.find(tecnico); it != inicio_.end() && it->second >= 0)
                vistos.push_back(it->second);
            if (slot >= 1 && slot <= 10)
                for (int c : t.clubes[slot - 1])
                    if (c >= 0 && std::find(vistos.begin(), vistos.end(), c) == vistos.end())
                        vistos.push_back(c);
            nlohmann::json demissoes = nlohmann::json::array();
            for (const auto& d : demissoes_[tecnico])
                demissoes.push_back({{"time", d.first}, {"motivo", nomemotivo(d.second)}});
            const bool valido = clube >= 0;
            r.push_back({{"tecnico", static_cast<int>(k) + 1},
                         {"nome", t.nome.utf8()},
                         {"clube", clube},
                         {"nomeclube", nome(m, clube)},
                         {"clubes", vistos},
                         {"demissoes", demissoes},
                         {"posicao",
                          {{"posicao", valido ? posicaonaliga(m, clube) : 0},
                           {"divisao", valido ? m.times[static_cast<size_t>(clube)].divisao : 0}}},
                         {"dinheiro", valido ? m.times[static_cast<size_t>(clube)].dinheiro : 0},
                         {"emprestimo", valido && static_cast<size_t>(clube) < m.financas.size()
                                            ? m.financas[static_cast<size_t>(clube)].emprestimo
                                            : 0}});
        }
        // Clearing here restarts the dismissal lists and club counters for the next season. The
        // loop therefore reads demissoesdoclube for followed clubs before calling this.
        demissoes_.clear();
        porclube_.clear();
        return r;
    }

private:
    // Any value outside the five handled reasons gives an empty string.
    static const char* nomemotivo(MotivoDemissao motivo) {
        switch (motivo) {
            case MotivoDemissao::Torcida: return "torcida";
            case MotivoDemissao::Dividas: return "dividas";
            case MotivoDemissao::Resultados: return "resultados";
            case MotivoDemissao::Rebaixado: return "rebaixamento";
            case MotivoDemissao::Pedido: return "pedido";
        }
        return "";
    }
    std::map<int, std::vector<std::pair<int, MotivoDemissao>>> demissoes_;  // by coach record
    std::map<int, int> inicio_;                                             // by coach record
    std::map<int, int> porclube_;  // dismissals of the season by club
};

// Options of a new game that a loaded game already carries.
const char* const kOpcoesDoJogoNovo[] = {
    "dados",        "ligas",         "sistema",        "estaduais", "sem-copa", "sem-continentais",
    "sem-selecoes", "personalizado", "humanos-clubes", "opcoes"};

int simular(const Argumentos& a) {
    // Exactly one of the two holds the world: `jogo` for a new game, `carregado` for a loaded one.
    // `m` refers to whichever is set.
    std::unique_ptr<NovoJogo> jogo;
    std::unique_ptr<Mundo> carregado;
    if (const auto arquivo = a.valor("carregar")) {
        JogoCarregado c = carregajogo(*arquivo, static_cast<uint64_t>(a.inteiro("semente", 1)));
        if (!c.mundo) {
            std::fprintf(stderr, "%s\n%s: %s\n", c.erro.c_str(), arquivo->c_str(),
                         c.motivo.c_str());
            return 1;
        }
        carregado = std::move(c.mundo);
    } else {
        jogo = criajogo(a);
        // A new game's first screen is asked for before any date is played, as the "novo" command
        // does.
        jogo->primeiratela();
    }
    Mundo& m = carregado ? *carregado : jogo->mundo();
    const bool json = a.tem("json");
    const bool resultados = a.tem("resultados");
    // Limits the number of dates on which matches were played; the default of 1000000 in practice
    // means no limit.
    const long long limite = a.inteiro("datas", 1000000);
    IndiceRelatorios indicerelatorios;
    // A loaded game plays on from its own season: --temporadas counts seasons from there.
    const long long primeira = m.estado.temporada;
    const long long temporadas = primeira - 1 + a.inteiro("temporadas", 1);

    std::vector<int32_t> dinheiroinicial;
    // Each club's cash is captured before friendlies and before the first date; the per-club JSON
    // reports it as "inicio".
    for (const TTime& t : m.times) dinheiroinicial.push_back(t.dinheiro);

    const long long amistosos = a.inteiro("amistosos", 0);
    const std::vector<int> obra = a.tem("obra") ? a.listainteiros("obra") : std::vector<int>{};
    if (!obra.empty() && obra.size() != 4) throw ErroUso("--obra pede quatro números: G,A,C,Cm");
    encomendasdoscoaches(m, amistosos, obra);

    // With a robot every human coach acts at the points a person would; without one they answer
    // as the computer does.
    InteracaoAvisos avisos;
    std::unique_ptr<Robo> robo;
    if (const auto p = a.valor("robo")) {
        PoliticaRobo politica;
        if (!lepolitica(*p, politica)) throw ErroUso("--robo pede aleatorio, sensato ou passivo");
        robo = std::make_unique<Robo>(politica,
                                      static_cast<uint64_t>(a.inteiro("semente", 1)) * 7919 + 17);
        // The robot acts before the first date here, and again at each turn of the season.
        robo->pretemporada(m);
    }
    // Decisions go to the robot when one was asked for, and otherwise to the computer's answers,
    // with notices printed on standard error.
    Interacao& ia = robo ? static_cast<Interacao&>(*robo) : avisos;
    std::unique_ptr<ConfereSalvamento> conferencia, conferenciavez;
    std::unique_ptr<InteracaoConferida> vezes;
    if (a.tem("conferir-salvamento")) {
        // Two checkers in the temporary directory: the first checks saves once each date opens,
        // while the second, tagged "vez", wraps the answers given during the date's turns and
        // reports through vezes->erro().
        conferencia = std::make_unique<ConfereSalvamento>(std::filesystem::temp_directory_path());
        conferenciavez =
            std::make_unique<ConfereSalvamento>(std::filesystem::temp_directory_path(), "vez");
        vezes = std::make_unique<InteracaoConferida>(ia, *conferenciavez);
    }
    std::vector<int> acompanhar;
    if (a.tem("acompanhar"))
        for (int c : a.listainteiros("acompanhar")) {
            // Only the upper bound of each club index is checked here.
            if (c >= static_cast<int>(m.times.size()))
                throw ErroUso("--acompanhar: não há clube " + std::to_string(c));
            acompanhar.push_back(c);
        }
    CarreirasHumanas carreiras;
    carreiras.iniciatemporada(m);
    nlohmann::json datas = nlohmann::json::array();
    nlohmann::json resumos = nlohmann::json::array();  // one per finished season
    const auto inicio = std::chrono::steady_clock::now();
    long long jogadas = 0;
    // A game saved after the season's last date has nothing left to play in that season.
    bool fim = carregado && (houvejogoshoje(m) || m.estado.competicaoatual == kSemJogos);
    for (;;) {
        // Each pass plays one date. When the previous date ended the season, the pass first
        // summarises it and turns to the next season.
        if (fim) {
            // The season is over: its summary, then the turn of the season when more follow.
            // Text goes out season by season, so a long run keeps nothing of past seasons.
            if (a.tem("temporadas")) {
                nlohmann::json r = resumotemporada(m);
                // Letters are collected before the followed clubs are summarised, so the last
                // date's dismissals are counted.
                carreiras.recolhe(m);
                if (!acompanhar.empty()) {
                    r["acompanhados"] = nlohmann::json::array();
                    for (int c : acompanhar)
                        r["acompanhados"].push_back(
                            acompanhado(m, c, carreiras.demissoesdoclube(c)));
                }
                r["humanos"] = carreiras.temporada(m);
                if (json)
                    resumos.push_back(r);
                else
                    imprimeresumo(m, r);
            }
            // Without --temporadas, temporadas equals the starting season, so the run stops at the
            // first season's end.
            if (m.estado.temporada >= temporadas) break;
            proximatemporada(m);
            // The coaches whose clubs fell out of the divisions lost their jobs at the turn.
            carreiras.recolhe(m);
            carreiras.iniciatemporada(m);
            encomendasdoscoaches(m, amistosos, obra);
            if (robo) robo->pretemporada(m);
            // The money columns start afresh with the season: the cash "before the first date"
            // is the new season's, less the sponsorship the turn of the season booked.
            for (size_t c = 0; c < dinheiroinicial.size() && c < m.financas.size(); ++c)
                dinheiroinicial[c] = m.times[c].dinheiro - m.financas[c].patrocinio;
            fim = false;
        }
        // The limit is checked before each date, and jogadas counts only dates on which matches
        // were played.
        if (jogadas >= limite) break;
        const int data = m.estado.dataatual;
        const int tipo = m.estado.competicaoatual;
        // The date number, competition and day are read before the date is opened and played. The
        // code below uses them to find this date's matches and to label the output.
        const double dia = m.calendario[static_cast<size_t>(data - 1)].data;
        // The date is opened, checked once it is open, and only then played.
        abredatasemtela(m, ia);
        if (conferencia) {
            // The desktop game saves here, once the main screens are due.
            if (const std::string erro = conferencia->confere(m); !erro.empty()) {
                std::fprintf(stderr, "conferir-salvamento: temporada %d, data %d: %s\n",
                             m.estado.temporada, data, erro.c_str());
                return 1;
            }
        }
        // The loaded game plays the same date with the same answers: the robot as it stands
        // before the date.
        std::unique_ptr<Robo> roboantes =
            robo && conferencia ? std::make_unique<Robo>(*robo) : nullptr;
        jogavezessemtela(m, vezes ? static_cast<Interacao&>(*vezes) : ia);
        if (vezes && !vezes->erro().empty()) {
            std::fprintf(stderr, "conferir-salvamento: temporada %d, data %d, %s\n",
                         m.estado.temporada, data, vezes->erro().c_str());
            return 1;
        }
        // The reloaded copy plays the same date, with the robot's copy or fresh computer answers.
        // It is then compared with the world that played it here, and the first difference stops
        // the run.
        if (conferencia && conferencia->copia()) {
            Mundo& copia = *conferencia->copia();
            if (roboantes) {
                jogavezessemtela(copia, *roboantes);
            } else {
                InteracaoAvisos outra;
                jogavezessemtela(copia, outra);
            }
            if (const std::string erro = conferencia->compara(m); !erro.empty()) {
                std::fprintf(stderr,
                             "conferir-salvamento: temporada %d, data %d: o jogo carregado jogou "
                             "a data de outro modo: %s\n",
                             m.estado.temporada, data, erro.c_str());
                return 1;
            }
        }
        // A date on which nothing was played (a tournament that is not held) is passed, not
        // counted.
        const bool teve = houvejogoshoje(m);
        if (teve) ++jogadas;
        if (resultados && teve) {
            indicerelatorios.atualiza(m);
            nlohmann::json jogos = nlohmann::json::array();
            std::vector<std::string> desempates;  // " (pên. a x b)" of ties settled on penalties
            // This date's matches are those on the same day, in the same competition, already
            // played.
            for (int i = 0; i < static_cast<int>(m.partidas.size()); ++i) {
                const TPartida& p = m.partidas[static_cast<size_t>(i)];
                if (p.data != dia || p.competicao != tipo || !p.jogado) continue;
                jogos.push_back(partidajson(m, p, indicerelatorios));
                // decididapenaltis fills the shoot-out score when it returns true. desempates
                // stays parallel to jogos, so entry k belongs to match k.
                int placar[2];
                desempates.push_back(decididapenaltis(m, i, placar)
                                         ? " (pên. " + std::to_string(placar[0]) + " x " +
                                               std::to_string(placar[1]) + ")"
                                         : std::string());
            }
            // The competition's name takes its region from the first match's league, or -1 when
            // the date had no matches.
            const int regiao = jogos.empty() ? -1 : jogos[0]["liga"].get<int>();
            if (json) {
                datas.push_back({{"temporada", m.estado.temporada},
                                 {"numero", data},
                                 {"data", textodata(dia)},
                                 {"competicao", tipo},
                                 {"nome", nomecompeticao(m, tipo, regiao)},
                                 {"partidas", std::move(jogos)}});
            } else {
                std::printf("data %d (%s) %s\n", data, textodata(dia).c_str(),
                            nomecompeticao(m, tipo, regiao).c_str());
                for (size_t k = 0; k < jogos.size(); ++k) {
                    const auto& p = jogos[k];
                    std::printf("  %s %d x %d %s%s\n", p["nomemandante"].get<std::string>().c_str(),
                                p["golsmandante"].get<int>(), p["golsvisitante"].get<int>(),
                                p["nomevisitante"].get<std::string>().c_str(),
                                desempates[k].c_str());
                }
            }
        }
        // continuar moves on to the next date and reports the season's end. The day's dismissal
        // letters are collected right after it.
        fim = continuar(m, ia) == ProximaEtapa::FimTemporada;
        carreiras.recolhe(m);
    }
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    if (const auto destino = a.valor("salvar")) {
        // A new game takes the file's name as its save name; a loaded one keeps its own, so that
        // loading and saving without playing writes the very bytes that were read.
        if (m.estado.nomearquivo.vazio())
            m.estado.nomearquivo.define(std::filesystem::path(*destino).filename().string());
        // A failed save prints its message and exits with 1 before any result is printed.
        if (const std::string erro = salvajogo(m, *destino); !erro.empty()) {
            std::fprintf(stderr, "%s\n", erro.c_str());
            return 1;
        }
    }

    nlohmann::json saida;
    saida["temporada"] = m.estado.temporada;
    saida["datasjogadas"] = jogadas;
    saida["fimdatemporada"] = fim;
    saida["dataatual"] = m.estado.dataatual;
    saida["relatorios"] = m.estado.numrelatorios;
    saida["ligas"] = ligasjson(m);

    // The champions are computed once and used by both the JSON and the text output.
    const nlohmann::json campeoes = campeoesjson(m);
    saida["campeoes"] = campeoes;

    std::vector<int> artilheiros;
    // Top scorers are players from index 1 with league goals. The stable sort keeps the lower
    // player index first on ties, and the list is cut to 10.
    for (int j = 1; j < static_cast<int>(m.jogadores.size()); ++j)
        if (m.jogadores[static_cast<size_t>(j)].gols[kLiga] > 0) artilheiros.push_back(j);
    std::stable_sort(artilheiros.begin(), artilheiros.end(), [&](int x, int y) {
        return m.jogadores[static_cast<size_t>(x)].gols[kLiga] >
               m.jogadores[static_cast<size_t>(y)].gols[kLiga];
    });
    if (artilheiros.size() > 10) artilheiros.resize(10);
    nlohmann::json art = nlohmann::json::array();
    for (int j : artilheiros) {
        const TJogador& p = m.jogadores[static_cast<size_t>(j)];
        art.push_back({{"jogador", j},
                       {"nome", p.nome.utf8()},
                       {"time", p.time},
                       {"nometime", nome(m, p.time)},
                       {"gols", p.gols[kLiga]}});
    }
    saida["artilheiros"] = art;
    if (a.tem("temporadas")) saida["temporadas"] = resumos;

    // Every club's money: its cash before the first date and now, and the season's columns.
    nlohmann::json clubes = nlohmann::json::object();
    // Clubs are keyed by their index as a string, and only clubs that have a finance entry are
    // listed.
    for (size_t c = 0; c < m.times.size() && c < m.financas.size(); ++c) {
        const TFinancas& f = m.financas[c];
        clubes[std::to_string(c)] = {
            {"nome", nome(m, static_cast<int>(c))},
            {"humano", m.times[c].humano != 0},
            {"dinheiro",
             {{"inicio", c < dinheiroinicial.size() ? dinheiroinicial[c] : 0},
              {"fim", m.times[c].dinheiro}}},
            {"divisao", m.times[c].divisao},
            {"confiancadiretoria", m.times[c].confiancadiretoria},
            {"confiancatorcida", m.times[c].confiancatorcida},
            {"estadio",
             {{"nome", m.times[c].estadio.utf8()},
              {"capacidade",
               {m.times[c].capacidade[0], m.times[c].capacidade[1], m.times[c].capacidade[2],
                m.times[c].capacidade[3]}},
              {"precoingresso",
               {m.times[c].precoingresso[0], m.times[c].precoingresso[1],
                m.times[c].precoingresso[2], m.times[c].precoingresso[3]}}}},
            {"numjogadores", m.times[c].numjogadores},
            {"elenco", resumojogadores(m, static_cast<int>(c))},
            {"financas",
             {{"salariosemanal", f.salariosemanal},
              {"salarios", f.salarios},
              {"ingressos", f.ingressos},
              {"obrasestadio", f.obrasestadio},
              {"vendas", f.vendas},
              {"compras", f.compras},
              {"emprestimo", f.emprestimo},
              {"premios", f.premios},
              {"juros", f.juros},
              {"patrocinio", f.patrocinio},
              {"diversos", f.diversos},
              {"multas", f.multas}}}};
    }

    if (json) {
        if (resultados) saida["datas"] = std::move(datas);
        nlohmann::json partidas = nlohmann::json::array();
        indicerelatorios.atualiza(m);
        // The index is refreshed, and only matches outside the league are listed under "copas".
        for (const TPartida& p : m.partidas)
            if (p.competicao != kLiga) partidas.push_back(partidajson(m, p, indicerelatorios));
        saida["copas"] = std::move(partidas);  // knock-out and state matches with their shoot-outs
        saida["clubes"] = std::move(clubes);
        // Notices exist only for a new game. A loaded game writes an empty list.
        saida["avisos"] = jogo ? jogo->avisos() : std::vector<std::string>{};
        // Every completed transfer of the game, oldest first (a loan's moves at price 0).
        nlohmann::json transferencias = nlohmann::json::array();
        for (const TTransferencia& t : m.transferencias) {
            const bool valido = t.jogador > 0 && t.jogador < static_cast<int>(m.jogadores.size());
            transferencias.push_back(
                {{"jogador", t.jogador},
                 {"nome",
                  valido ? m.jogadores[static_cast<size_t>(t.jogador)].nome.utf8() : std::string()},
                 {"temporada", t.temporada},
                 {"origem", t.origem},
                 {"destino", t.destino},
                 {"preco", t.preco}});
        }
        saida["transferencias"] = std::move(transferencias);
        if (robo) {
            nlohmann::json acoes = nlohmann::json::object();
            // The robot's counters are written under each action's name, in action order.
            for (int k = 0; k < kNumAcoesRobo; ++k)
                acoes[nomeacao(k)] = robo->acoes()[static_cast<size_t>(k)];
            saida["robo"] = {{"politica", *a.valor("robo")}, {"acoes", acoes}};
        }
        std::puts(textojson(saida, 2).c_str());
    } else {
        std::printf("temporada %d: %lld datas jogadas, data atual %d%s\n", m.estado.temporada,
                    jogadas, m.estado.dataatual, fim ? ", fim da temporada" : "");
        for (const auto& l : saida["ligas"]) {
            for (const auto& d : l["divisoes"]) {
                std::printf("\n%s - %dª divisão\n", l["nome"].get<std::string>().c_str(),
                            d["divisao"].get<int>());
                std::printf("     %s %3s %3s %3s %3s %3s %3s %3s %4s\n", alinha("", 28).c_str(),
                            "PG", "J", "V", "E", "D", "GP", "GC", "SG");
                for (const auto& r : d["tabela"]) {
                    // SG is goals for minus goals against, computed here from the table row.
                    const int gp = r["golspro"].get<int>(), gc = r["golscontra"].get<int>();
                    std::printf("%4s %s %3d %3d %3d %3d %3d %3d %3d %4d\n",
                                r["posicao"].get<std::string>().c_str(),
                                alinha(r["nome"].get<std::string>(), 28).c_str(),
                                r["pontos"].get<int>(), r["jogos"].get<int>(),
                                r["vitorias"].get<int>(), r["empates"].get<int>(),
                                r["derrotas"].get<int>(), gp, gc, gp - gc);
                }
            }
        }
        if (!campeoes.empty()) std::printf("\ncampeões:\n");
        for (const auto& c : campeoes) {
            // A state champion's region is its state number. For other champions the region is
            // taken as a country and turned into a league index by ligadopais, unless the entry
            // already carries a competition name.
            const int comp = c["competicao"].get<int>(), regiao = c["regiao"].get<int>();
            std::string texto =
                c.contains("nomecompeticao")
                    ? c["nomecompeticao"].get<std::string>()
                    : nomecompeticao(m, comp, comp == kEstadual ? regiao : ligadopais(m, regiao));
            // League champions get their division added to the competition name, such as "1ª
            // divisão".
            if (comp == kLiga) {
                texto += ' ';
                texto += std::to_string(c["divisao"].get<int>());
                texto += "ª divisão";
            }
            std::printf("  %s: %s\n", texto.c_str(), c["nome"].get<std::string>().c_str());
        }
        std::printf("\nartilheiros:\n");
        for (const auto& r : art)
            std::printf("  %s %s %d\n", alinha(r["nome"].get<std::string>(), 25).c_str(),
                        alinha(r["nometime"].get<std::string>(), 28).c_str(), r["gols"].get<int>());
    }
    // With JSON the robot's counters were already written in the "robo" entry, so they print here
    // only for text.
    if (robo && !json) {
        std::printf("\nrobô (%s):", a.valor("robo")->c_str());
        for (int k = 0; k < kNumAcoesRobo; ++k)
            std::printf(" %s %lld;", nomeacao(k), robo->acoes()[static_cast<size_t>(k)]);
        std::printf("\n");
    }
    // The time taken always goes to standard error, for JSON and text alike.
    std::fprintf(stderr, "simulação: %lld datas em %.3f s\n", jogadas, segundos);
    return 0;
}

// The second list pairs options: "datas" with "ate-fim-da-temporada", and "carregar" with each
// new-game option that a loaded game already carries.
Registra registro_simular(
    {"simular", "começa um jogo novo só com clubes do computador e joga as suas datas",
     [] {
         auto o = opcoesnovojogo();
         o.push_back({"carregar", TipoOpcao::Texto, "ARQUIVO",
                      "continua um jogo salvo em vez de começar um novo"});
         o.push_back(
             {"salvar", TipoOpcao::Texto, "ARQUIVO", "salva o jogo depois da última data jogada"});
         o.push_back({"datas", TipoOpcao::Inteiro, "N", "joga N datas com partidas", 0, 1'000'000});
         o.push_back({"ate-fim-da-temporada", TipoOpcao::Bandeira, "",
                      "joga até o fim da temporada (padrão)"});
         o.push_back({"temporadas", TipoOpcao::Inteiro, "N",
                      "joga N temporadas, com o resumo de cada uma", 1, 10'000});
         o.push_back({"resultados", TipoOpcao::Bandeira, "", "mostra as partidas de cada data"});
         o.push_back({"amistosos", TipoOpcao::Inteiro, "N",
                      "cada técnico humano marca até N amistosos por temporada", 0, 148});
         o.push_back({"obra", TipoOpcao::Lista, "G,A,C,Cm",
                      "cada técnico humano encomenda esta expansão do estádio por temporada", 0,
                      1'000'000});
         o.push_back({"robo", TipoOpcao::Texto, "POLITICA",
                      "os técnicos humanos agem como um robô: aleatorio, sensato ou passivo"});
         o.push_back({"acompanhar", TipoOpcao::Lista, "CLUBES",
                      "com --temporadas, o fim de temporada destes clubes (lugar, dinheiro, "
                      "confiança, demissões de técnico, elenco)",
                      0, 1'000'000});
         o.push_back({"conferir-salvamento", TipoOpcao::Bandeira, "",
                      "a cada data salva, carrega e salva de novo; para no primeiro desacordo"});
         o.push_back(opcaojson());
         return o;
     }(),
     [] {
         std::vector<std::pair<std::string, std::string>> c = {{"datas", "ate-fim-da-temporada"}};
         for (const char* o : kOpcoesDoJogoNovo) c.push_back({"carregar", o});
         return c;
     }(),
     simular});

}  // namespace
}  // namespace tarvello::cli
