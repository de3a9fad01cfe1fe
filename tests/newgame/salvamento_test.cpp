// Saved games: round trips, hostile files, interrupted saves, save names and automatic saving.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <csignal>
#include <functional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "competitions/calendario.h"
#include "database/arquivos.h"
#include "database/jogosalvo.h"
#include "database/jogosalvo_checagem.h"
#include "model/mundo.h"
#include "newgame/salvamento.h"

#include "../apoio/cli.h"
#include "../apoio/pastatemporaria.h"

using namespace tarvello;
namespace fs = std::filesystem;
using tarvello::teste::Erros;
using tarvello::teste::rodacli;

namespace {

std::vector<uint8_t> lebytes(const fs::path& p) {
    auto b = learquivojogo(p);
    return b ? *b : std::vector<uint8_t>{};
}

void gravabytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A sample world with one human club, played into the middle of its first season and saved.
struct JogoSalvo {
    fs::path pasta = teste::pastatemporaria("tarvello_salvamento");
    fs::path arquivo;
    int humano = -1;

    JogoSalvo() {
        fs::remove_all(pasta);
        const std::string dados = (pasta / "dados").string();
        auto [rc, s] = rodacli("gerar-base --destino " + dados, Erros::Junto);
        EXPECT_EQ(rc, 0) << s;
        // A club of the first division, numbered as the set-up numbers them.
        auto [rc1, j] =
            rodacli("mundo --dados " + dados + " --ligas 29 --estaduais --json", Erros::Fora);
        EXPECT_EQ(rc1, 0);
        const auto mundo = nlohmann::json::parse(j);
        for (const auto& c : mundo["clubes"])
            if (c["divisao"] == 1) {
                humano = c["indice"];
                break;
            }
        arquivo = pasta / "meio.s08";
        auto [rc2, s2] = rodacli("simular --dados " + dados +
                                     " --ligas 29 --estaduais --datas 25 --humanos-clubes " +
                                     std::to_string(humano) + " --salvar " + arquivo.string(),
                                 Erros::Junto);
        EXPECT_EQ(rc2, 0) << s2;
    }
    ~JogoSalvo() { fs::remove_all(pasta); }
};

// Record sizes of items 1..29 (0 for the fixed blocks, whose sizes follow).
struct Item {
    size_t registro;  // size of one record of a table; 0 for a fixed block
    size_t fixo;      // size of a fixed block (its leading count included)
};
constexpr Item kItens[30] = {
    {0, 0},  {0, 4},  {0, 16752}, {320, 0}, {340, 0}, {656, 0},  {1688, 0}, {460, 0},
    {0, 84}, {56, 0}, {24, 0},    {0, 772}, {0, 292}, {0, 4108}, {600, 0},  {648, 0},
    {8, 0},  {48, 0}, {24, 0},    {660, 0}, {72, 0},  {24, 0},   {24, 0},   {28, 0},
    {28, 0}, {20, 0}, {20, 0},    {12, 0},  {40, 0},  {24, 0},
};

// Start of each item 1..29 in a saved game, and its end at [30].
std::array<size_t, 31> posicoes(const std::vector<uint8_t>& b) {
    std::array<size_t, 31> p{};
    size_t at = 0;
    for (int i = 1; i <= 29; ++i) {
        p[static_cast<size_t>(i)] = at;
        if (kItens[i].registro == 0) {
            at += kItens[i].fixo;
        } else {
            int32_t n;
            std::memcpy(&n, b.data() + at, 4);
            at += 4 + static_cast<size_t>(n) * kItens[i].registro;
        }
    }
    p[30] = at;
    return p;
}

void escreve(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// One record of every list a game accumulates, so that every item of the file holds something.
void preenchelistas(Mundo& m) {
    const int a = 1, b = 2;
    TRelatorioPartida r{};
    r.mandante = a;
    r.visitante = b;
    r.competicao = kLiga;
    r.onzemandante[0] = 1;
    m.relatorios.push_back(r);
    m.convocacoes.push_back({1, a});
    TAmistoso am{};
    am.mandante = a;
    am.visitante = b;
    m.amistosos.push_back(am);
    m.eventosrelatorios.push_back({kEvGol, a, 1, -1, 10, 0});  // of report 0
    m.historicotecnicos.push_back({1, kLiga, a, a, 1, 1, 0});
    m.historicoartilheiros.push_back({1, kLiga, a, 1, 1, 9, 0});
    m.resultadosclubes.push_back({a, 1, kLiga, 1, 1});
    m.transferencias.push_back({1, 1, a, b, 1000});
    m.contratacoestecnicos.push_back({a, 1, a});
    TObra o{};
    o.time = a;
    o.emandamento = 1;
    m.obras.push_back(o);
    TEmprestimo e{};
    e.jogador = 1;
    e.timeorigem = a;
    m.emprestimos.push_back(e);
    m.confrontos.push_back({a, b, 1, 0, 1, kLiga});
    m.chavesmundial[0].clube1 = a;
    m.chavesmundial[0].vencedor = -1;
}

}  // namespace

// A world in the middle of its season, with every table filled, gives the same bytes when it is
// saved, loaded and saved again; the loaded game carries the season's calendar and plays on.
TEST(JogoSalvo, IdaEVoltaDeUmMundoNoMeioDaTemporada) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo) << c.erro << ": " << c.motivo;
    Mundo& m = *c.mundo;
    EXPECT_FALSE(m.mensagens.empty());
    EXPECT_FALSE(m.historicocolocados.empty() && m.confrontos.empty());
    EXPECT_GT(std::count_if(m.partidas.begin(), m.partidas.end(),
                            [](const TPartida& p) { return p.jogado; }),
              0);
    EXPECT_EQ(m.estado.nomearquivo.utf8(), "meio.s08");
    EXPECT_GE(m.estado.timeatual, 0);
    EXPECT_FALSE(m.estado.nometimesalvo.vazio());

    // The calendar was rebuilt from the season: it is the one a fresh build gives.
    Mundo outro = m;
    outro.calendario = {};
    montacalendario(outro);
    for (int d = 0; d < kNumDatas; ++d) {
        EXPECT_EQ(m.calendario[d].data, outro.calendario[d].data);
        EXPECT_EQ(m.calendario[d].competicao, outro.calendario[d].competicao);
    }
    EXPECT_NE(m.calendario[m.estado.dataatual - 1].competicao, kSemJogos);

    preenchelistas(m);
    // The league a dismissed coach keeps watching decides which league days are played minute
    // by minute, so the loaded game must keep it to play on as the saved one would.
    defineligareserva(m, 0);
    // The automatic substitutions turned off travel with the game (saves made before the option
    // hold 0 there, which reads as its default "Sim").
    ASSERT_TRUE(definesubstituicoesauto(m, 1));
    const std::vector<uint8_t> primeira = codificajogo(m);
    Mundo lido;
    ASSERT_EQ(decodificajogo(primeira, lido), "");
    EXPECT_EQ(codificajogo(lido), primeira);
    EXPECT_EQ(ligareservaatual(lido), 0);
    EXPECT_EQ(lido.estado.substituicoesauto, 1);
    EXPECT_EQ(lido.relatorios.size(), m.relatorios.size());
    EXPECT_EQ(lido.emprestimos.size(), m.emprestimos.size());

    // Saving twice without a change writes identical files.
    const fs::path x = j.pasta / "x.s08", y = j.pasta / "y.s08";
    ASSERT_EQ(salvajogo(m, x), "");
    ASSERT_EQ(salvajogo(m, y), "");
    EXPECT_EQ(lebytes(x), lebytes(y));
    EXPECT_TRUE(listaentradas(j.pasta, ".tmp", false).empty());
}

// Every item truncated, every count larger than the bytes left, an index out of range in every
// table, bytes after item 29 and a wrong marker: each is refused, and loading a refused file
// leaves nothing behind.
TEST(JogoSalvo, ArquivosHostisSaoRecusados) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo);
    preenchelistas(*c.mundo);
    const std::vector<uint8_t> bom = codificajogo(*c.mundo);
    const auto pos = posicoes(bom);
    ASSERT_EQ(pos[30], bom.size());
    auto recusa = [&](const std::vector<uint8_t>& b, const std::string& caso) {
        Mundo m;
        EXPECT_NE(decodificajogo(b, m), "") << caso;
    };

    for (int i = 1; i <= 29; ++i) {
        const std::string item = "item " + std::to_string(i);
        const size_t inicio = pos[static_cast<size_t>(i)], fim = pos[static_cast<size_t>(i) + 1];
        recusa(std::vector<uint8_t>(bom.begin(), bom.begin() + static_cast<std::ptrdiff_t>(inicio)),
               item + " ausente");
        recusa(std::vector<uint8_t>(
                   bom.begin(), bom.begin() + static_cast<std::ptrdiff_t>((inicio + fim) / 2 + 1)),
               item + " cortado");
        if (kItens[i].registro == 0) continue;
        // A count larger than the bytes left (just one record too many, and far too many), and a
        // negative one.
        const int32_t justo =
            static_cast<int32_t>((bom.size() - inicio - 4) / kItens[i].registro) + 1;
        for (int32_t n : {justo, std::numeric_limits<int32_t>::max(), -1}) {
            auto b = bom;
            escreve(b, inicio, n);
            recusa(b, item + " contagem " + std::to_string(n));
        }
    }

    // An index out of range in the first record of each table (the player table: record 1, as
    // entry 0 is the placeholder). Offset of a field holding an index, per item.
    const std::pair<int, size_t> indices[] = {
        {3, 320 + 32}, {4, 220}, {5, 68}, {6, 0},  {7, 28}, {10, 0}, {11, 4}, {12, 4}, {13, 4},
        {14, 0},       {15, 0},  {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 4}, {22, 8},
        {23, 8},       {24, 8},  {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}};
    for (auto [i, campo] : indices) {
        auto b = bom;
        escreve(b, pos[static_cast<size_t>(i)] + 4 + campo, 1'000'000);
        recusa(b, "índice do item " + std::to_string(i));
    }
    // The state block's own rules.
    for (auto [campo, valor] : {std::pair<size_t, int32_t>{328, 3},
                                {180, 0},
                                {332, 149},
                                {12, 1'000'000},
                                {16, 2},
                                {16, -1},
                                {339, 2}}) {
        auto b = bom;
        escreve(b, 4 + campo, valor);
        recusa(b, "estado " + std::to_string(campo));
    }
    auto longo = bom;
    longo.push_back(0);
    recusa(longo, "bytes a mais");
    auto marca = bom;
    escreve(marca, 4 + 8, 80);
    recusa(marca, "marca");

    // Through the file: the message the player sees, and no world.
    gravabytes(j.pasta / "ruim.s08", marca);
    JogoCarregado r = carregajogo(j.pasta / "ruim.s08", 1);
    EXPECT_FALSE(r.mundo);
    EXPECT_EQ(r.erro, kJogoInvalido);
    JogoCarregado ausente = carregajogo(j.pasta / "nada.s08", 1);
    EXPECT_EQ(ausente.erro, kErroCarregar);
}

// A save cut off at any byte (a crash before the rename leaves only the temporary file) never
// spoils the previous save; a save that cannot be written says so and changes nothing.
// The match events a game stores: every kind the match log produces comes back as it was, the
// missed penalty among them; a game saved before misses were logged (none in it) still loads;
// a kind the game never produces is refused.
TEST(JogoSalvo, TiposDeEventoDasPartidas) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo);
    preenchelistas(*c.mundo);
    const struct {
        int32_t tipo;
        bool aceito;
    } casos[] = {{kEvPenaltiPerdido, true},
                 {kEvGolPenalti, true},
                 {kEvVermelhoDireto, true},
                 {kEvSubstituicao, true},
                 {kEvGolFalta, true},
                 {0, false},
                 {4, false},
                 {10, false},
                 {15, false},
                 {-1, false}};
    for (const auto& caso : casos) {
        Mundo m = *c.mundo;
        m.eventosrelatorios.push_back({caso.tipo, 1, 1, 0, 52, 0});
        const std::vector<uint8_t> b = codificajogo(m);
        Mundo lido;
        const std::string erro = decodificajogo(b, lido);
        if (!caso.aceito) {
            EXPECT_NE(erro.find("evento"), std::string::npos) << caso.tipo << ": " << erro;
            continue;
        }
        ASSERT_EQ(erro, "") << caso.tipo;
        EXPECT_EQ(codificajogo(lido), b) << caso.tipo;
        ASSERT_FALSE(lido.eventosrelatorios.empty());
        EXPECT_EQ(lido.eventosrelatorios.back().tipo, caso.tipo);
    }
    // Without any missed penalty, as games saved before they were logged.
    Mundo antigo = *c.mundo;
    std::erase_if(antigo.eventosrelatorios,
                  [](const TEventoPartida& e) { return e.tipo == kEvPenaltiPerdido; });
    const fs::path velho = j.pasta / "antigo.s08";
    ASSERT_EQ(gravajogo(velho, antigo), "");
    const JogoCarregado r = carregajogo(velho, 1);
    ASSERT_TRUE(r.mundo) << r.erro << ": " << r.motivo;
    EXPECT_EQ(r.mundo->eventosrelatorios.size(), antigo.eventosrelatorios.size());
}

TEST(JogoSalvo, SalvamentoInterrompidoPreservaOAnterior) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo);
    const std::vector<uint8_t> antigo = lebytes(j.arquivo);
    const std::vector<uint8_t> novo = codificajogo(*c.mundo);
    const fs::path temp = j.arquivo.string() + ".tmp";
    std::vector<size_t> cortes = {0, 1, 4, 100, novo.size() / 2, novo.size() - 1};
    for (size_t k : posicoes(novo)) cortes.push_back(k);
    for (size_t k : cortes) {
        gravabytes(temp, std::vector<uint8_t>(
                             novo.begin(),
                             novo.begin() + static_cast<std::ptrdiff_t>(std::min(k, novo.size()))));
        EXPECT_TRUE(carregajogo(j.arquivo, 1).mundo) << "corte em " << k;
        // The same prefix under the real name would be refused, not half-loaded.
        if (k < novo.size()) {
            Mundo m;
            EXPECT_NE(decodificajogo(std::span(novo.data(), k), m), "") << k;
        }
    }
    // The next save replaces the leftover temporary file and completes.
    ASSERT_EQ(salvajogo(*c.mundo, j.arquivo), "");
    EXPECT_EQ(lebytes(j.arquivo), novo);

    // What an older version left under the old temporary name is not touched by a save (it may
    // be that version saving right now); a folder under it does not stop the save either.
    fs::remove(temp);
    fs::create_directory(temp);
    ASSERT_EQ(salvajogo(*c.mundo, j.arquivo), "");
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(lebytes(j.arquivo), novo);
    // A save that cannot be made: the error, the old file intact.
    const Mundo antes = *c.mundo;
    fs::create_directories(j.pasta / "pasta.s08");
    EXPECT_EQ(salvajogo(*c.mundo, j.pasta / "pasta.s08").rfind(kErroSalvar, 0), 0u);
    EXPECT_EQ(lebytes(j.arquivo), novo);
    EXPECT_EQ(codificajogo(*c.mundo), codificajogo(antes));
    EXPECT_EQ(salvajogo(*c.mundo, j.pasta / "semPasta" / "x.s08").rfind(kErroSalvar, 0), 0u);
    (void)antigo;
}

// Saving into trouble: every failure says why after the player's message, a link planted where
// the temporary file goes is never written through, the save replaces only a plain file, and
// the debris of killed saves goes at the next save.
TEST(JogoSalvo, SalvamentoComProblemasDizPorque) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo);
    const fs::path vitima = j.pasta / "vitima.txt";
    const fs::path sav = j.pasta / "sav";
    const struct {
        const char* caso;
        std::function<fs::path()> prepara;  // the file to save to
        const char* motivo;                 // "" when the save must succeed
    } casos[] = {
        {"pasta ausente", [&] { return j.pasta / "nada" / "x.s08"; }, "a pasta não existe"},
        {"caminho por um arquivo",
         [&] {
             gravabytes(j.pasta / "arq", {1});
             return j.pasta / "arq" / "x.s08";
         },
         "não é uma pasta"},
        {"destino é uma pasta",
         [&] {
             fs::create_directories(sav / "p.s08");
             return sav / "p.s08";
         },
         "não é um arquivo comum"},
        {"destino é um link",
         [&] {
             fs::create_symlink(vitima, sav / "l.s08");
             return sav / "l.s08";
         },
         "não é um arquivo comum"},
        {"link no lugar do temporário",
         [&] {
             fs::create_symlink(vitima, sav / "t.s08.tmp");
             return sav / "t.s08";
         },
         ""},
        {"temporário de um salvamento morto ontem",
         [&] {
             gravabytes(sav / "m.s08.1f-0.tmp", {1, 2, 3});
             fs::last_write_time(sav / "m.s08.1f-0.tmp",
                                 fs::file_time_type::clock::now() - std::chrono::hours(25));
             return sav / "m.s08";
         },
         ""},
        {"temporário de outro programa salvando agora",
         [&] {
             gravabytes(sav / "o.s08.2a-0.tmp", {1, 2, 3});
             return sav / "o.s08";
         },
         ""},
    };
    for (const auto& caso : casos) {
        fs::create_directories(sav);
        gravabytes(vitima, {'o', 'k'});
        const fs::path destino = caso.prepara();
        const std::string erro = salvajogo(*c.mundo, destino);
        if (*caso.motivo == 0) {
            EXPECT_EQ(erro, "") << caso.caso;
            EXPECT_EQ(lebytes(destino), codificajogo(*c.mundo)) << caso.caso;
            // Nothing of this save is left beside the saves, no link was followed, and another
            // program's write in progress was left alone (a day-old one is debris, and went).
            for (const std::string& t : listaentradas(sav, ".tmp", false))
                EXPECT_TRUE(t == "t.s08.tmp" || t == "o.s08.2a-0.tmp") << caso.caso << ": " << t;
            EXPECT_FALSE(fs::exists(sav / "m.s08.1f-0.tmp")) << caso.caso;
            if (fs::exists(sav / "o.s08.2a-0.tmp")) {
                EXPECT_EQ(lebytes(sav / "o.s08.2a-0.tmp").size(), 3u) << caso.caso;
            }
        } else {
            EXPECT_EQ(erro.rfind(std::string(kErroSalvar) + "\n", 0), 0u)
                << caso.caso << ": " << erro;
            EXPECT_NE(erro.find(caso.motivo), std::string::npos) << caso.caso << ": " << erro;
        }
        std::ifstream f(vitima);
        std::string conteudo;
        f >> conteudo;
        EXPECT_EQ(conteudo, "ok") << caso.caso;
        EXPECT_TRUE(fs::is_symlink(sav / "l.s08") || !fs::exists(sav / "l.s08")) << caso.caso;
    }

    // A disk that takes no more bytes: the reason is the disk's, the old save stays.
    {
        const std::vector<uint8_t> antes = lebytes(j.arquivo);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit velho{};
        getrlimit(RLIMIT_FSIZE, &velho);
        rlimit pequeno = velho;
        pequeno.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &pequeno);
        const std::string erro = salvajogo(*c.mundo, j.arquivo);
        setrlimit(RLIMIT_FSIZE, &velho);
        EXPECT_NE(erro.find("grande demais"), std::string::npos) << erro;
        EXPECT_EQ(lebytes(j.arquivo), antes);
        EXPECT_TRUE(listaentradas(j.arquivo.parent_path(), ".tmp", false).empty());
    }

    // The headless tool prints the message and the reason, and fails.
    auto [rc, s] = rodacli("simular --carregar " + j.arquivo.string() + " --datas 1 --salvar " +
                               (j.pasta / "nada" / "y.s08").string(),
                           Erros::Junto);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(s.find(std::string(kErroSalvar)), std::string::npos) << s;
    EXPECT_NE(s.find("a pasta não existe"), std::string::npos) << s;
}

// Saves killed halfway leave temporary files; the next start of the game removes them, and only
// them (links go, never what they point to).
TEST(JogoSalvo, TemporariosDeixadosSaoRemovidos) {
    const fs::path pasta = teste::pastatemporaria("tarvello_temporarios");
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const auto ontem = fs::file_time_type::clock::now() - std::chrono::hours(25);
    auto velho = [&](const char* nome, std::vector<uint8_t> b) {
        gravabytes(pasta / nome, b);
        fs::last_write_time(pasta / nome, ontem);
    };
    gravabytes(pasta / "a.s08", {1});
    velho("a.s08.tmp", {2});
    velho("b.S08.tmp", {2});
    velho("d.s08.3f-2.tmp", {2});
    velho("nota.tmp", {3});
    velho("e.s08.naohex.tmp", {3});
    gravabytes(pasta / "f.s08.4b-0.tmp", {5});  // another program's save in progress
    gravabytes(pasta / "g.s08.tmp", {5});       // an older version's, in progress
    gravabytes(pasta / "fora.txt", {4});
    fs::create_symlink(pasta / "fora.txt", pasta / "c.s08.tmp");
    struct timespec tempos[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 90000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (pasta / "c.s08.tmp").c_str(), tempos, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(limpasalvos(pasta), 4);
    EXPECT_TRUE(fs::exists(pasta / "a.s08"));
    EXPECT_TRUE(fs::exists(pasta / "nota.tmp"));
    EXPECT_TRUE(fs::exists(pasta / "e.s08.naohex.tmp"));
    EXPECT_TRUE(fs::exists(pasta / "f.s08.4b-0.tmp"));
    EXPECT_TRUE(fs::exists(pasta / "g.s08.tmp"));
    EXPECT_EQ(lebytes(pasta / "fora.txt").size(), 1u);
    EXPECT_FALSE(fs::exists(pasta / "a.s08.tmp"));
    EXPECT_FALSE(fs::exists(pasta / "d.s08.3f-2.tmp"));
    EXPECT_FALSE(fs::is_symlink(pasta / "c.s08.tmp"));
    fs::remove_all(pasta);
}

// Two programs saving one file at once, many times over: every save that reports success leaves
// a whole game under the name (its own or the other's, whichever renamed last), none fails for
// the other's sake, and neither leaves a temporary file behind.
TEST(JogoSalvo, DoisProgramasSalvandoOMesmoArquivo) {
    JogoSalvo j;
    JogoCarregado c = carregajogo(j.arquivo, 1);
    ASSERT_TRUE(c.mundo);
    const fs::path sav = j.pasta / "sav";
    const fs::path alvo = sav / "disputado.s08";
    fs::create_directories(sav);
    // Two different games, so that a save lost to the other is told from one of its own.
    Mundo a = *c.mundo, b = *c.mundo;
    a.times[0].dinheiro = 1;
    b.times[0].dinheiro = 2;
    preenchesalvo(a);
    preenchesalvo(b);
    const std::vector<uint8_t> bytes[2] = {codificajogo(a), codificajogo(b)};
    constexpr int kVezes = 40;
    pid_t filhos[2];
    for (int w = 0; w < 2; ++w) {
        filhos[w] = fork();
        ASSERT_GE(filhos[w], 0);
        if (filhos[w] != 0) continue;
        Mundo& meu = w == 0 ? a : b;
        int falsos = 0, quebrados = 0;
        for (int i = 0; i < kVezes; ++i) {
            if (!salvajogo(meu, alvo).empty()) {
                ++falsos;
                continue;
            }
            const std::vector<uint8_t> lido = lebytes(alvo);
            if (lido != bytes[0] && lido != bytes[1]) ++quebrados;
        }
        _exit(std::min(falsos, 15) * 16 + std::min(quebrados, 15));
    }
    for (pid_t f : filhos) {
        int st = 0;
        ASSERT_EQ(waitpid(f, &st, 0), f);
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st) / 16, 0) << "salvamentos que falharam";
        EXPECT_EQ(WEXITSTATUS(st) % 16, 0) << "sucessos que deixaram um arquivo quebrado";
    }
    const std::vector<uint8_t> fim = lebytes(alvo);
    EXPECT_TRUE(fim == bytes[0] || fim == bytes[1]);
    EXPECT_TRUE(carregajogo(alvo, 1).mundo);
    EXPECT_TRUE(listaentradas(sav, ".tmp", false).empty());
}

TEST(JogoSalvo, NomesDeArquivoFiltrados) {
    EXPECT_EQ(filtranomesalvo("Minha carreira 2"), "Minha carreira 2");
    EXPECT_EQ(filtranomesalvo("../../etc/passwd"), "etcpasswd");
    EXPECT_EQ(filtranomesalvo("C:\\jogo.exe"), "Cjogoexe");
    EXPECT_EQ(filtranomesalvo("  São Paulo_x-1  "), "São Paulo_x-1");
    EXPECT_EQ(filtranomesalvo("/"), "");
    EXPECT_EQ(filtranomesalvo(std::string(40, 'a')), std::string(kMaxNomeSalvo, 'a'));
}

TEST(JogoSalvo, SalvamentoAutomatico) {
    int contador = 0;
    std::vector<bool> a3;
    for (int i = 0; i < 6; ++i) a3.push_back(salvamentoautomatico(contador, 1));
    EXPECT_EQ(a3, (std::vector<bool>{false, false, true, false, false, true}));
    contador = 0;
    EXPECT_TRUE(salvamentoautomatico(contador, 2));
    EXPECT_FALSE(salvamentoautomatico(contador, 0));
    EXPECT_FALSE(salvamentoautomatico(contador, 3));
    EXPECT_TRUE(salvamentoinicioano(3));
    EXPECT_FALSE(salvamentoinicioano(2));

    TEstadoJogo e{};
    e.competicaoatual = kLiga;
    e.rodadaliga = 5;
    e.turnoliga = 2;
    EXPECT_EQ(descricaosalvo(e), "Campeonato Nacional - 5ª rodada - 2º turno");
    e.competicaoatual = kContinental2;
    EXPECT_EQ(descricaosalvo(e), "Sul-Americana/Copa da UEFA");
}

// The load screen's summary names every human coach with his club, or none; computer coaches
// are left out.
TEST(JogoSalvo, ResumoListaOsTecnicosHumanos) {
    Mundo m;
    m.times.resize(2);
    m.times[1].nome.define("Clube B");
    const struct {
        const char* nome;
        int time;
        uint8_t humano;
    } tecnicos[] = {{"Ana", 1, 1}, {"Computador", 0, 0}, {"Bia", -1, 1}, {"Caio", 7, 1}};
    for (const auto& t : tecnicos) {
        TTecnico k{};
        k.nome.define(t.nome);
        k.time = t.time;
        k.humano = t.humano;
        m.tecnicos.push_back(k);
    }
    EXPECT_EQ(tecnicossalvos(m),
              (std::vector<std::string>{"Ana (Clube B)", "Bia (sem clube)", "Caio (sem clube)"}));
}

// The headless tool: loading and saving without playing writes the bytes it read; a game
// saved in its second season plays on to the end of the third; a bad file is an error.
TEST(JogoSalvo, SimularCarregaESalva) {
    JogoSalvo j;
    const std::string dados = (j.pasta / "dados").string();
    const fs::path a = j.pasta / "a.s08", b = j.pasta / "b.s08";
    auto [rc, s] =
        rodacli("simular --dados " + dados +
                    " --ligas 29 --estaduais --temporadas 2 --datas 50 --salvar " + a.string(),
                Erros::Junto);
    ASSERT_EQ(rc, 0) << s;
    auto [rc0, s0] = rodacli(
        "simular --carregar " + a.string() + " --datas 0 --salvar " + b.string(), Erros::Junto);
    ASSERT_EQ(rc0, 0) << s0;
    EXPECT_EQ(lebytes(a), lebytes(b));

    auto [rc1, s1] =
        rodacli("simular --carregar " + a.string() + " --temporadas 2 --json", Erros::Fora);
    ASSERT_EQ(rc1, 0);
    const auto r = nlohmann::json::parse(s1);
    EXPECT_EQ(r["temporada"].get<int>(), 3);
    EXPECT_TRUE(r["fimdatemporada"].get<bool>());
    ASSERT_EQ(r["temporadas"].size(), 2u);
    EXPECT_EQ(r["temporadas"][0]["temporada"].get<int>(), 2);

    auto ruim = lebytes(a);
    ruim.resize(ruim.size() - 3);
    gravabytes(b, ruim);
    auto [rc2, s2] = rodacli("simular --carregar " + b.string() + " --datas 1", Erros::Junto);
    EXPECT_NE(rc2, 0);
    EXPECT_NE(s2.find(std::string(kJogoInvalido)), std::string::npos) << s2;
    auto [rc3, s3] = rodacli("simular --carregar " + a.string() + " --ligas 29", Erros::Junto);
    EXPECT_EQ(rc3, 2) << s3;
}

// The load preview names the club the coach runs when he saves, even when he changed clubs since
// the turn that last set the current club.
TEST(JogoSalvo, PreviaNomeiaOClubeQueOTecnicoDirigeAgora) {
    Mundo m;
    m.times.resize(3);
    m.tecnicos.resize(3);
    m.times[0].nome.define("Antigo");
    m.times[0].tecnico = 1;
    m.times[2].nome.define("Novo");
    m.times[2].tecnico = 2;
    m.times[2].humano = 1;
    m.tecnicos[1].nome.define("Sucessor");
    m.tecnicos[2].nome.define("Humano");
    m.estado.numtecnicoshumanos = 1;
    m.estado.timeatual = 0;  // the club he left
    m.estado.timedotecnico[0] = 2;
    preenchesalvo(m);
    EXPECT_EQ(m.estado.nometimesalvo.utf8(), "Novo");
    EXPECT_EQ(m.estado.nometecnicosalvo.utf8(), "Humano");
    // On his own club's turn nothing changes.
    m.estado.timeatual = 2;
    m.times[0].humano = 0;
    preenchesalvo(m);
    EXPECT_EQ(m.estado.nometimesalvo.utf8(), "Novo");
}
