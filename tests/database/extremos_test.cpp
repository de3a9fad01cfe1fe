// Saved games with one field pushed to an extreme in every record of its table: each such file
// is either refused with the player's message, or loaded and played for ten dates. Run under
// AddressSanitizer and UndefinedBehaviorSanitizer, a value that gets through and then breaks a
// rule (an overflow, an index out of range, a table sized to gigabytes) stops the test there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "competitions/temporada.h"
#include "database/jogosalvo.h"
#include "database/jogosalvo_checagem.h"
#include "database/jogosalvo_coerencia.h"
#include "database/jogosalvo_faixas.h"
#include "match/diajogo.h"
#include "club/emprestimos.h"
#include "match/interacao.h"
#include "model/registros.h"
#include "model/mundo.h"
#include "newgame/salvamento.h"
#include "season/carreira.h"
#include "season/tecnico.h"

#include "../apoio/cli.h"
#include "../apoio/pastatemporaria.h"

using namespace tarvello;
namespace fs = std::filesystem;

namespace {

constexpr int32_t kExtremos[] = {0, -1, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()};

// One place to write an extreme: a byte offset in a record, its kind, and a name for the report.
struct Alvo {
    std::string nome;
    size_t deslocamento;
    TipoCampo tipo;
};

// One try: a table, a place in its records and the extreme written there.
struct Tentativa {
    std::string tabela;
    Alvo alvo;
    int valor;  // index into the extremes, kExtremos then NaN
};

// A table of the world: its records as bytes.
struct Tabela {
    std::string nome;
    size_t tamanho;
    std::function<std::pair<uint8_t*, size_t>(Mundo&)> registros;  // first byte, record count
    std::vector<Alvo> alvos;
};

template <class T>
Tabela tabela(const std::string& nome, std::vector<T> Mundo::*membro,
              std::span<const TFaixaCampo> faixas, bool todasaspalavras) {
    Tabela t{nome,
             sizeof(T),
             [membro](Mundo& m) {
                 auto& v = m.*membro;
                 return std::pair{reinterpret_cast<uint8_t*>(v.data()), v.size()};
             },
             {}};
    // Every aligned word of the record (names, indexes and reserved bytes too), or only the
    // fields with a range, where a table is long and its other fields are indexes checked alike.
    if (todasaspalavras)
        for (size_t d = 0; d + 4 <= sizeof(T); d += 4)
            t.alvos.push_back({"+" + std::to_string(d), d, TipoCampo::I32});
    for (const TFaixaCampo& f : faixas)
        if (!todasaspalavras || f.tipo == TipoCampo::F64 || f.tipo == TipoCampo::F32 ||
            f.tipo == TipoCampo::U8)
            t.alvos.push_back({std::string(f.nome), f.deslocamento, f.tipo});
    return t;
}

Tabela tabelaestado() {
    Tabela t{"estado",
             sizeof(TEstadoJogo),
             [](Mundo& m) {
                 return std::pair{reinterpret_cast<uint8_t*>(&m.estado), size_t{1}};
             },
             {}};
    // The scalar part of the block, word by word, then the fields with a range further on.
    for (size_t d = 0; d < offsetof(TEstadoJogo, reservado388); d += 4)
        t.alvos.push_back({"+" + std::to_string(d), d, TipoCampo::I32});
    for (const TFaixaCampo& f : faixasestado())
        if (f.deslocamento >= offsetof(TEstadoJogo, reservado388) || f.tipo == TipoCampo::U8)
            t.alvos.push_back({std::string(f.nome), f.deslocamento, f.tipo});
    for (size_t d = offsetof(TEstadoJogo, gruposlib1); d < offsetof(TEstadoJogo, torneio); d += 64)
        t.alvos.push_back({"+" + std::to_string(d), d, TipoCampo::I32});
    for (size_t d = offsetof(TEstadoJogo, numselecoestorneio);
         d < offsetof(TEstadoJogo, historicotorneios); d += 4)
        t.alvos.push_back({"+" + std::to_string(d), d, TipoCampo::I32});
    for (size_t d = offsetof(TEstadoJogo, numjogadoresantes);
         d < offsetof(TEstadoJogo, reservado16668); d += 4)
        t.alvos.push_back({"+" + std::to_string(d), d, TipoCampo::I32});
    return t;
}

// Writes extreme `v` at `a` in every record; false when the kind has no such extreme (NaN in an
// integer) or the extreme repeats another one (a byte holds only 0 and 255 of them).
bool escreve(uint8_t* p, const Alvo& a, int v) {
    const bool nan = v == static_cast<int>(std::size(kExtremos));
    switch (a.tipo) {
        case TipoCampo::I32: {
            if (nan) return false;
            std::memcpy(p + a.deslocamento, &kExtremos[v], 4);
            return true;
        }
        case TipoCampo::U8:
            if (nan || v >= 2) return false;
            p[a.deslocamento] = static_cast<uint8_t>(kExtremos[v]);
            return true;
        case TipoCampo::F32: {
            const float x =
                nan ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(kExtremos[v]);
            std::memcpy(p + a.deslocamento, &x, 4);
            return true;
        }
        case TipoCampo::F64: {
            const double x =
                nan ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(kExtremos[v]);
            std::memcpy(p + a.deslocamento, &x, 8);
            return true;
        }
    }
    return false;
}

bool aplica(Mundo& m, const Tabela& t, const Tentativa& x) {
    auto [p, n] = t.registros(m);
    for (size_t i = 0; i < n; ++i)
        if (!escreve(p + i * t.tamanho, x.alvo, x.valor)) return false;
    return n > 0;
}

// A sample world's game, one human club, saved in its first season.
struct Base {
    fs::path pasta = teste::pastatemporaria("tarvello_extremos");
    std::unique_ptr<Mundo> mundo;

    Base() {
        fs::remove_all(pasta);
        const std::string dados = (pasta / "dados").string();
        auto [rc, s] =
            teste::rodacli("gerar-base --destino " + dados + " --semente 7", teste::Erros::Junto);
        EXPECT_EQ(rc, 0) << s;
        // The custom championship keeps the file small; state championships add their tables.
        const fs::path f = pasta / "base.s08";
        auto [rc2, s2] = teste::rodacli(
            "simular --dados " + dados +
                " --ligas 29 --personalizado --estaduais --humanos-clubes 0 --datas 25"
                " --semente 7 --salvar " +
                f.string(),
            teste::Erros::Junto);
        EXPECT_EQ(rc2, 0) << s2;
        JogoCarregado c = carregajogo(f, 7);
        EXPECT_TRUE(c.mundo) << c.motivo;
        mundo = std::move(c.mundo);
    }
    ~Base() { fs::remove_all(pasta); }
};

struct Numeros {
    int tentativas = 0, recusadas = 0, jogadas = 0, partidas = 0;
};

// Ten dates as the headless game plays them, the turn of a season included.
int jogadezdatas(Mundo& m) {
    InteracaoComputador ia;
    int jogadas = 0;
    for (int k = 0; k < 10; ++k) {
        if (houvejogoshoje(m) && continuar(m, ia) == ProximaEtapa::FimTemporada)
            proximatemporada(m);
        jogadatasemtela(m, ia);
        jogadas += houvejogoshoje(m);
    }
    return jogadas;
}

// The human coach's club; a coach sacked by then takes the first free first-division job, as
// an offer taken on a main screen would give him.
int clubehumano(Mundo& m) {
    if (m.estado.timedotecnico[0] >= 0) return m.estado.timedotecnico[0];
    const std::vector<int> humanos = tecnicoshumanos(m);
    if (humanos.empty()) return -1;
    for (size_t t = 0; t < m.times.size(); ++t)
        if (m.times[t].divisao == 1 && !m.times[t].humano &&
            assumetime(m, humanos[0], static_cast<int>(t)))
            break;
    return m.estado.timedotecnico[0];
}

// Every try of the tables: refused tries must give the player's message and name their table;
// accepted ones are gathered by table and extreme, saved together, loaded and played.
Numeros campanha(const Base& b, const std::vector<Tabela>& tabelas) {
    Numeros n;
    std::map<std::pair<std::string, int>, std::vector<Tentativa>> aceitas;
    for (const Tabela& t : tabelas)
        for (const Alvo& a : t.alvos)
            for (int v = 0; v <= static_cast<int>(std::size(kExtremos)); ++v) {
                const Tentativa x{t.nome, a, v};
                Mundo copia = *b.mundo;
                if (!aplica(copia, t, x)) continue;
                ++n.tentativas;
                // The loader's checks run on the decoded records, which are these bytes, and
                // then on the calendar and squads worked out from them.
                const std::string motivo = conferemundo(copia);
                if (motivo.empty()) {
                    aceitas[{t.nome, v}].push_back(x);
                } else {
                    ++n.recusadas;
                }
            }

    const fs::path arquivo = b.pasta / "extremo.s08";
    std::function<void(const std::vector<Tentativa>&)> joga =
        [&](const std::vector<Tentativa>& grupo) {
            Mundo copia = *b.mundo;
            for (const Tentativa& x : grupo)
                for (const Tabela& t : tabelas)
                    if (t.nome == x.tabela) aplica(copia, t, x);
            EXPECT_EQ(gravajogo(arquivo, copia), "");
            JogoCarregado c = carregajogo(arquivo, 7);
            if (!c.mundo) {
                // Fields that pass one by one may not pass together (a count and its table).
                EXPECT_EQ(c.erro, kJogoInvalido);
                ASSERT_GT(grupo.size(), 1u)
                    << grupo[0].tabela << " " << grupo[0].alvo.nome << ": " << c.motivo;
                const auto meio = grupo.begin() + static_cast<std::ptrdiff_t>(grupo.size() / 2);
                joga({grupo.begin(), meio});
                joga({meio, grupo.end()});
                return;
            }
            ++n.jogadas;
            n.partidas += jogadezdatas(*c.mundo);
        };
    for (const auto& [chave, grupo] : aceitas) joga(grupo);
    return n;
}

// Refusals through the whole loader: the player's message, and the reason naming the record.
TEST(Extremos, RecusaComAMensagemENomeiaRegistroECampo) {
    Base b;
    ASSERT_TRUE(b.mundo);
    const fs::path arquivo = b.pasta / "recusado.s08";
    const struct {
        const char* tabela;
        std::function<void(Mundo&)> estraga;
        const char* motivo;
    } casos[] = {
        {"estado", [](Mundo& m) { m.estado.numrelatorios = 1'000'000'000; },
         "estado: numrelatorios 1000000000"},
        {"jogador", [](Mundo& m) { m.jogadores[5].idade = 1'000'000'000; },
         "jogador 5: idade 1000000000"},
        {"jogador",
         [](Mundo& m) {
             for (TJogador& j : m.jogadores) j.forca = 1'000'000'000;
         },
         "jogador 0: forca"},
        {"jogador", [](Mundo& m) { m.jogadores[3].contratoate = std::nan(""); },
         "jogador 3: contratoate NaN"},
        {"jogador", [](Mundo& m) { m.jogadores[3].contratoate = 1e308; }, "jogador 3: contratoate"},
        {"jogador", [](Mundo& m) { m.jogadores[7].salario = -5; }, "jogador 7: salario -5"},
        {"jogador", [](Mundo& m) { m.jogadores[7].passe = std::numeric_limits<int32_t>::max(); },
         "jogador 7: passe"},
        {"clube", [](Mundo& m) { m.times[2].confiancatorcida = 1'000'000'000; },
         "clube 2: confiancatorcida"},
        {"clube", [](Mundo& m) { m.times[1].capacidade[2] = -1'000'000; },
         "clube 1: capacidade[2] -1000000"},
        {"técnico", [](Mundo& m) { m.tecnicos[0].jogos[3] = -1; }, "técnico 0: jogos[3] -1"},
        {"finanças", [](Mundo& m) { m.financas[0].salarios = std::numeric_limits<int32_t>::min(); },
         "finanças 0: salarios"},
    };
    for (const auto& c : casos) {
        Mundo copia = *b.mundo;
        c.estraga(copia);
        ASSERT_EQ(gravajogo(arquivo, copia), "");
        const JogoCarregado r = carregajogo(arquivo, 1);
        EXPECT_FALSE(r.mundo) << c.motivo;
        EXPECT_EQ(r.erro, kJogoInvalido) << c.motivo;
        EXPECT_EQ(r.motivo.rfind(c.motivo, 0), 0u) << r.motivo;
    }
    // The headless tool names them too, after the player's message.
    Mundo copia = *b.mundo;
    copia.estado.numrelatorios = 2'000'000;
    ASSERT_EQ(gravajogo(arquivo, copia), "");
    auto [rc, s] = teste::rodacli("simular --carregar " + arquivo.string() + " --datas 1",
                                  teste::Erros::Junto);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(s.find(std::string(kJogoInvalido)), std::string::npos) << s;
    EXPECT_NE(s.find("estado: numrelatorios 2000000 fora de"), std::string::npos) << s;
}

// The campaign, split by table so that the test runner can spread it over its jobs.
TEST(Extremos, EstadoDoJogo) {
    Base b;
    ASSERT_TRUE(b.mundo);
    const Numeros n = campanha(b, {tabelaestado()});
    std::printf("estado: %d tentativas, %d recusadas, %d mundos jogados (%d datas)\n", n.tentativas,
                n.recusadas, n.jogadas, n.partidas);
    EXPECT_GT(n.recusadas, 0);
    EXPECT_GT(n.jogadas, 0);
}

TEST(Extremos, JogadoresClubesETecnicos) {
    Base b;
    ASSERT_TRUE(b.mundo);
    const Numeros n = campanha(b, {tabela("jogador", &Mundo::jogadores, faixasjogador(), true),
                                   tabela("clube", &Mundo::times, faixastime(), true),
                                   tabela("técnico", &Mundo::tecnicos, faixastecnico(), true),
                                   tabela("finanças", &Mundo::financas, faixasfinancas(), true)});
    std::printf("registros: %d tentativas, %d recusadas, %d mundos jogados (%d datas)\n",
                n.tentativas, n.recusadas, n.jogadas, n.partidas);
    EXPECT_GT(n.recusadas, 0);
    EXPECT_GT(n.jogadas, 0);
}

TEST(Extremos, OutrasTabelas) {
    Base b;
    ASSERT_TRUE(b.mundo);
    const Numeros n =
        campanha(b, {tabela("histórico", &Mundo::historicos, faixashistorico(), false),
                     tabela("liga", &Mundo::ligas, faixasliga(), true),
                     tabela("partida", &Mundo::partidas, faixaspartida(), true),
                     tabela("relatório", &Mundo::relatorios, faixasrelatorio(), false),
                     tabela("mensagem", &Mundo::mensagens, faixasmensagem(), true),
                     tabela("confronto", &Mundo::confrontos, faixasconfronto(), true),
                     tabela("transferência", &Mundo::transferencias, faixastransferencia(), true),
                     tabela("empréstimo", &Mundo::emprestimos, faixasemprestimo(), true),
                     tabela("obra", &Mundo::obras, faixasobra(), true),
                     tabela("amistoso", &Mundo::amistosos, faixasamistoso(), true),
                     tabela("evento", &Mundo::eventosrelatorios, faixaseventos(), true)});
    std::printf("tabelas: %d tentativas, %d recusadas, %d mundos jogados (%d datas)\n",
                n.tentativas, n.recusadas, n.jogadas, n.partidas);
    EXPECT_GT(n.recusadas, 0);
    EXPECT_GT(n.jogadas, 0);
}

// Values each within its range whose combination no rule could write: refused at load with the
// record and the rule, and never written by the game's own save (the previous file stays).
TEST(Extremos, CombinacoesImpossiveisSaoRecusadas) {
    Base b;
    ASSERT_TRUE(b.mundo);
    const int humano = clubehumano(*b.mundo);
    ASSERT_GE(humano, 0);
    const Mundo& base = *b.mundo;
    // A league date of the saved season, its matches, and a club that plays in no division.
    int primeira = -1;
    for (size_t i = 0; i < base.partidas.size() && primeira < 0; ++i)
        if (base.partidas[i].competicao == kLiga && base.partidas[i].mandante >= 0)
            primeira = static_cast<int>(i);
    ASSERT_GE(primeira, 0);
    std::vector<size_t> rodada;
    for (size_t i = 0; i < base.partidas.size(); ++i)
        if (base.partidas[i].competicao == kLiga &&
            base.partidas[i].data == base.partidas[static_cast<size_t>(primeira)].data)
            rodada.push_back(i);
    ASSERT_GE(rodada.size(), 5u);
    int foradaliga = -1;
    for (size_t t = 0; t < base.times.size() && foradaliga < 0; ++t) {
        bool emdivisao = false;
        for (const TLiga& l : base.ligas)
            for (const auto& d : l.times)
                for (int c : d) emdivisao = emdivisao || c == static_cast<int>(t);
        if (!emdivisao) foradaliga = static_cast<int>(t);
    }
    ASSERT_GE(foradaliga, 0);

    const struct {
        const char* caso;
        std::function<void(Mundo&)> estraga;
        const char* motivo;
    } casos[] = {
        {"a temporada seguinte num jogo da primeira", [](Mundo& m) { m.estado.temporada += 1; },
         "calendário"},
        {"um clube mandante em cinco jogos da rodada",
         [&](Mundo& m) {
             for (size_t k = 1; k < 5; ++k)
                 m.partidas[rodada[k]].mandante = m.partidas[rodada[0]].mandante;
         },
         "joga duas vezes na mesma data"},
        {"um clube de fora das divisões num jogo da liga",
         [&](Mundo& m) { m.partidas[static_cast<size_t>(primeira)].mandante = foradaliga; },
         "clubes fora da divisão da liga"},
        {"numjogadores 0 num elenco cheio",
         [&](Mundo& m) { m.times[static_cast<size_t>(humano)].numjogadores = 0; },
         "numjogadores 0 mas"},
        {"nenhum técnico humano e o clube ainda humano",
         [](Mundo& m) { m.estado.numtecnicoshumanos = 0; }, "humano sem técnico humano"},
        {"o clube do técnico sem a marca de humano",
         [&](Mundo& m) { m.times[static_cast<size_t>(humano)].humano = 0; }, "não marcado humano"},
        {"um técnico que diz dirigir um clube que tem outro",
         [](Mundo& m) { m.tecnicos[5].time = m.tecnicos[6].time; }, "que dirige outro clube"},
        {"numclubesliga mudado", [](Mundo& m) { m.estado.numclubesliga -= 1; },
         "estado: numclubesliga"},
        {"grupo de torneio de um clube fora de qualquer grupo",
         [](Mundo& m) { m.times[3].grupotorneio = std::numeric_limits<int32_t>::min(); },
         "clube 3: grupotorneio"},
        {"vaga de grupo além do grupo",
         [](Mundo& m) { m.times[3].vagagruposelecao = std::numeric_limits<int32_t>::max(); },
         "clube 3: vagagruposelecao"},
    };
    const fs::path arquivo = b.pasta / "impossivel.s08";
    const fs::path anterior = b.pasta / "anterior.s08";
    Mundo salvo = base;
    ASSERT_EQ(salvajogo(salvo, anterior), "");
    const auto bytesanteriores = learquivojogo(anterior);
    for (const auto& c : casos) {
        Mundo copia = base;
        c.estraga(copia);
        ASSERT_EQ(gravajogo(arquivo, copia), "");
        const JogoCarregado r = carregajogo(arquivo, 1);
        EXPECT_FALSE(r.mundo) << c.caso;
        EXPECT_EQ(r.erro, kJogoInvalido) << c.caso;
        EXPECT_NE(r.motivo.find(c.motivo), std::string::npos) << c.caso << ": " << r.motivo;
        // The game's own save refuses the same world and keeps the file it had.
        const std::string erro = salvajogo(copia, anterior);
        EXPECT_EQ(erro.rfind(std::string(kErroSalvarMundo), 0), 0u) << c.caso << ": " << erro;
        EXPECT_NE(erro.find(c.motivo), std::string::npos) << c.caso << ": " << erro;
        EXPECT_EQ(learquivojogo(anterior), bytesanteriores) << c.caso;
    }
}

// What only a person's career creates: a player taken on loan and a veteran who dies early in
// the league, costing his club 5 points below zero. The game saves it, and loads it again.
TEST(Extremos, EmprestimoEMorteDeVeteranoSalvamECarregam) {
    Base b;
    ASSERT_TRUE(b.mundo);
    Mundo& m = *b.mundo;
    const int humano = clubehumano(m);
    ASSERT_GE(humano, 0);
    // A veteran kept for years, as a team file may also bring him.
    int veterano = -1;
    for (int j : elenco(m, humano)) veterano = j;
    ASSERT_GT(veterano, 0);
    m.jogadores[static_cast<size_t>(veterano)].idade = 61;
    InteracaoComputador ia;
    auto avanca = [&] {
        if (houvejogoshoje(m) && continuar(m, ia) == ProximaEtapa::FimTemporada)
            proximatemporada(m);
    };
    for (int k = 0; k < 40 && m.jogadores[static_cast<size_t>(veterano)].time == humano; ++k) {
        avanca();
        // Points at zero before the league day he dies on: the club ends it below zero.
        if (m.estado.competicaoatual == kLiga)
            m.times[static_cast<size_t>(humano)].pontos[kLiga] = 0;
        jogadatasemtela(m, ia);
    }
    avanca();
    ASSERT_EQ(m.jogadores[static_cast<size_t>(veterano)].time, -1) << "o veterano não morreu";
    EXPECT_LT(m.times[static_cast<size_t>(humano)].pontos[kLiga], 0);

    // Then a player taken on loan (by the coach's club of now), kept at the save.
    const int clube = clubehumano(m);
    ASSERT_GE(clube, 0);
    int emprestado = -1;
    for (size_t j = 1; j < m.jogadores.size() && emprestado < 0; ++j) {
        if (!podepegaremprestado(m, static_cast<int>(j), clube)) continue;
        if (pegaemprestado(m, static_cast<int>(j), clube) == ResultadoEmprestimo::Feito)
            emprestado = static_cast<int>(j);
    }
    ASSERT_GE(emprestado, 0) << "nenhum jogador oferecido aceitou vir";
    ASSERT_EQ(m.jogadores[static_cast<size_t>(emprestado)].emprestado, 2);
    const fs::path arquivo = b.pasta / "carreira.s08";
    m.estado.nomearquivo.define("carreira.s08");
    ASSERT_EQ(salvajogo(m, arquivo), "");
    JogoCarregado c = carregajogo(arquivo, 7);
    ASSERT_TRUE(c.mundo) << c.motivo;
    EXPECT_EQ(c.mundo->jogadores[static_cast<size_t>(emprestado)].emprestado, 2);
    // Saved again as loaded (under the name it was saved with), the file is the same.
    ASSERT_EQ(salvajogo(*c.mundo, arquivo), "");
    EXPECT_EQ(codificajogo(m), *learquivojogo(arquivo));
}

}  // namespace
