// The team editor's rules on real files: what each change leaves on disk, byte for byte, and
// that a failure leaves both the files and the working set as they were.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "database/escudos.h"
#include "editor/clubes.h"
#include "editor/elencos.h"
#include "editor/selecoes.h"
#include "newgame/escolhas.h"

#include "../database/base_teste.h"

using namespace tarvello;
namespace fs = std::filesystem;

namespace {

// Temporary files of writes left in a folder: none may stay after a write, failed or not.
int temporarios(const fs::path& pasta) {
    // Counts what listaentradas returns for the .tmp suffix in that folder. The failure tests
    // expect zero both after a write that failed and after one that went through.
    return static_cast<int>(listaentradas(pasta, ".tmp", false).size());
}

// Reads the whole file as raw bytes, so disk contents can be compared byte for byte with
// codificaclube output. A file that cannot be opened yields an empty vector.
std::vector<uint8_t> bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Counts the club files in the teams folder, so a refused or failed change can be shown to have
// created no extra .b08 file.
int arquivosb08(const fs::path& raiz) {
    return static_cast<int>(listaentradas(pastatimes(raiz), ".b08", false).size());
}

// Linear search by file name that returns -1 when no loaded club came from that file. It is used
// where the test cannot rely on load order.
int indicedoarquivo(const BaseEditor& b, const std::string& nome) {
    for (size_t i = 0; i < b.clubes.size(); ++i)
        if (b.clubes[i].nomearquivo == nome) return static_cast<int>(i);
    return -1;
}

// Fills every field a new club needs, with accented texts so the byte checks show names stored as
// typed. The edit tests pass an empty file name, and the club's file name stays as it was.
TDadosClube dadosclube(const std::string& arquivo) {
    TDadosClube d;
    d.nomecompleto = "Esporte Clube Várzea";
    d.nome = "Várzea";
    d.tecnico = "Zé Técnico";
    d.estadio = "Estádio do Morro";
    d.arquivo = arquivo;
    d.pais = kBrasil;
    d.estado = 24;
    d.nivel = 12;
    d.corfundo = 0x00FF0000;
    d.cortexto = 0x0000FFFF;
    return d;
}

// Goalkeepers get abilities 2 and 3, everyone else 6 and 12. These fall in the goalkeeper range
// 0..3 and the outfield range 4..13 that habilidadedoitem gives below, so these players pass the
// position check.
TJogadorEditor jogador(const std::string& nome, int posicao, int pais = kBrasil) {
    TJogadorEditor j;
    j.nome = nome;
    j.posicao = posicao;
    j.pais = pais;
    j.idade = 23;
    j.habilidade1 = posicao == kGoleiro ? 2 : 6;
    j.habilidade2 = posicao == kGoleiro ? 3 : 12;
    j.estrela = true;
    return j;
}

// While alive, no file may grow beyond `limite` bytes: a write past it fails half-way, as on a
// full disk.
struct LimiteDeArquivo {
    // The limits in force before, kept so the destructor can restore them.
    rlimit antes{};
    explicit LimiteDeArquivo(rlim_t limite) {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // test process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit r = antes;
        // Only the soft limit is lowered and the hard limit stays, so the destructor may raise the
        // soft one back.
        r.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Runs at the end of the enclosing scope, before the test checks that the same change then
    // succeeds.
    ~LimiteDeArquivo() { setrlimit(RLIMIT_FSIZE, &antes); }
};

// A crest picture in teams/escudos/ (or teams/selecoes/).
void escudo(const fs::path& raiz, const std::string& nome, bool selecao = false) {
    // A 2x2 two-colour picture, encoded in memory before it is written.
    auto gif = codificagif(2, 2, {0xFF0000, 0x00FF00}, {0, 1, 1, 0});
    ASSERT_TRUE(gif);
    // The folder may not exist yet in a fresh tree.
    fs::create_directories(selecao ? pastaselecoes(raiz) : pastaescudos(raiz));
    // gravaarquivo returns an empty string on success, the convention every editor call in these
    // tests follows.
    ASSERT_EQ(
        gravaarquivo((selecao ? pastaselecoes(raiz) : pastaescudos(raiz)) / (nome + ".gif"), *gif),
        "");
}

}  // namespace

// Fixture that gives each test the BaseTeste helpers used below: raiz, clube, clubes, selecao and
// arquivo.
class Editor : public ::testing::Test, public teste::BaseTeste {};

TEST_F(Editor, CarregaTudoEListaSoAVersao8) {
    // clube() numbers its files in order, so this one is c00000.b08.
    clube(29, 10, "Alfa");
    const std::string velho =
        clube(29, 10, "Beta", [](TArquivoClube& c) { c.cabecalho.versao = 7; });
    selecao(29);
    selecao(11);
    std::vector<int> progresso;
    // The progress callback receives the running count of loaded clubs, here 1 and then 2.
    BaseEditor b = carregatimes(raiz, [&](int n) { progresso.push_back(n); });
    ASSERT_EQ(b.clubes.size(), 2u);
    // The writer forces version 8, so the old version is put back by hand.
    EXPECT_EQ(progresso, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.clubes[0].nomearquivo, "c00000.b08");
    // Sorted by country code, although 29 was written before 11.
    EXPECT_EQ(selecoesemuso(b), (std::vector<int>{11, 29}));
    // The result is two, even though two national team files sit beside the two club files.
    EXPECT_EQ(contaarquivostimes(raiz), 2);

    // Re-encodes Beta with version 7, so the second load sees an old file.
    auto c = lerclubebruto(arquivo(velho));
    c->cabecalho.versao = 7;
    ASSERT_EQ(gravaarquivo(arquivo(velho), codificaclube(*c)), "");
    // A damaged file is left out and named.
    { std::ofstream(arquivo("curto.b08")) << "curto"; }
    std::vector<std::string> erros;
    // The second load has no progress callback but does collect errors.
    b = carregatimes(raiz, {}, &erros);
    // The version-7 club is still loaded and the damaged file is not, so the count stays at two.
    EXPECT_EQ(b.clubes.size(), 2u);
    // Only Alfa is listed: a club whose file is not version 8 is loaded but kept out of the list.
    EXPECT_EQ(clubeslistados(b), std::vector<int>{0});
    ASSERT_EQ(erros.size(), 1u);
    // The message names the damaged file.
    EXPECT_NE(erros[0].find("curto.b08"), std::string::npos);
}

TEST_F(Editor, NovoClubeGravaExatamenteOQueFoiDigitado) {
    // Writes the crest picture that the new club will name.
    escudo(raiz, "varzea");
    BaseEditor b = carregatimes(raiz);
    TDadosClube d = dadosclube("Varzea FC");
    d.escudo = "varzea";
    int i = -1;
    // The new club's index comes back through the pointer; in an empty folder it is 0.
    ASSERT_EQ(novoclube(b, d, &i), "");
    ASSERT_EQ(i, 0);

    // Starts from an all-zero structure, so any field novoclube set beyond these would break the
    // byte comparison.
    TArquivoClube esperado{};
    auto& h = esperado.cabecalho;
    h.pais = kBrasil;
    h.valido = 0;  // no players yet
    h.versao = 8;
    h.nivel = 12;
    h.nome.define("Várzea");
    h.nomecompleto.define("Esporte Clube Várzea");
    h.estadio.define("Estádio do Morro");
    // The header keeps the name without its extension, while the disk file is "Varzea FC.b08".
    h.arquivo.define("Varzea FC");
    h.escudo.define("varzea");
    h.tecnico.define("Zé Técnico");
    h.corfundo = 0x00FF0000;
    h.cortexto = 0x0000FFFF;
    h.estado = 24;
    // Every slot of the empty squad must carry the free-slot mark.
    for (auto& n : esperado.elenco.nome) marcaslotlivre(n);
    EXPECT_EQ(bytes(arquivo("Varzea FC.b08")), codificaclube(esperado));
    EXPECT_EQ(clubeslistados(b), std::vector<int>{0});

    // Without a state (outside Brasil) the state byte is 255.
    TDadosClube fora = dadosclube("Fora");
    // Country 11 with state -1 is accepted, unlike a Brasil club without a state.
    fora.pais = 11;
    fora.estado = -1;
    ASSERT_EQ(novoclube(b, fora, &i), "");
    EXPECT_EQ(lerclubebruto(arquivo("Fora.b08"))->cabecalho.estado, kSemEstado);
}

TEST_F(Editor, NovoClubeRecusadoNaoCriaArquivo) {
    clube(29, 10, "Alfa");  // c00000.b08
    BaseEditor b = carregatimes(raiz);
    // Streams the file name on failure, so the failing case can be told apart.
    auto recusa = [&](TDadosClube d, const std::string& mensagem) {
        EXPECT_EQ(novoclube(b, d), mensagem) << d.arquivo;
    };
    TDadosClube d = dadosclube("x");
    d.nomecompleto.clear();
    recusa(d, "Nome completo não informado");
    d = dadosclube("x");
    d.nome.clear();
    d.tecnico.clear();
    recusa(d, "Nome abreviado não informado");  // the first failure only
    d = dadosclube("");
    recusa(d, "Nome arquivo não informado");
    // This differs from the existing c00000.b08 only in case, and it is still refused.
    recusa(dadosclube("C00000"), "Arquivo já existe, escolha outro nome");
    const std::string invalido =
        "Nome de arquivo inválido: use apenas letras, números, espaços, \"-\" e \"_\"";
    // Dots, path separators, the .b08 extension and control characters all get the same message.
    for (const char* nome : {"..", "../fora", "a/b", "a\\b", "a.b08", "x.", "tab\there"})
        recusa(dadosclube(nome), invalido);
    // Twenty-two letters, one more than the 21 allowed.
    recusa(dadosclube("abcdefghijklmnopqrstuv"), "Nome de arquivo com mais de 21 caracteres");
    recusa(dadosclube(" espaco"), "Nome de arquivo inválido: não comece nem termine com espaço");
    d = dadosclube("Sem Estado");
    // A Brasil club must have a state.
    d.estado = kSemEstado;
    recusa(d, "Estado não informado");
    d = dadosclube("Escudo Longo");
    // Twenty-six characters, one more than the club crest limit of 25.
    d.escudo = std::string(26, 'e');
    recusa(d, "Nome do escudo com mais de 25 caracteres");
    // After every refusal the folder still holds only Alfa's file, and the working set is
    // unchanged.
    EXPECT_EQ(arquivosb08(raiz), 1);
    EXPECT_EQ(b.clubes.size(), 1u);
    // Nothing was written outside the teams folder through "../fora".
    EXPECT_FALSE(fs::exists(raiz / "fora.b08"));
    // Letters with accents, digits, spaces, "-" and "_" are fine.
    EXPECT_EQ(novoclube(b, dadosclube("São Paulo-2_B")), "");
    EXPECT_TRUE(fs::exists(arquivo("São Paulo-2_B.b08")));
}

TEST_F(Editor, DozeJogadoresComUmGoleiroTornamOClubeValido) {
    BaseEditor b = carregatimes(raiz);
    int c = -1;
    ASSERT_EQ(novoclube(b, dadosclube("Doze"), &c), "");
    // false selects a club, so c is an index into b.clubes. National teams use true and the
    // country code, as further below.
    const RefElenco r{false, c};
    // An empty name is refused before anything is written.
    EXPECT_EQ(adicionajogador(b, r, jogador("", 1)), "Nome do jogador em Branco");
    // Control characters never reach a name: what the readers would take out is not written.
    EXPECT_EQ(adicionajogador(b, r, jogador("\t\n", 1)), "Nome do jogador em Branco");
    // A goalkeeper may hold only goalkeeper abilities, the others only outfield ones.
    TJogadorEditor errado = jogador("Goleiro Errado", kGoleiro);
    errado.habilidade1 = 6;
    EXPECT_EQ(adicionajogador(b, r, errado), "Característica inválida para a posição");
    // The tab is removed and "Goleiro" is stored.
    ASSERT_EQ(adicionajogador(b, r, jogador("Gole\tiro", kGoleiro)), "");
    EXPECT_TRUE(lerclubebruto(arquivo("Doze.b08"))->elenco.nome[0] == "Goleiro");
    // Ten outfield players cycling through positions 1 to 4, so eleven in all with the goalkeeper.
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(adicionajogador(b, r, jogador("Linha " + std::to_string(k), 1 + k % 4)), "");
    // Eleven players are not enough: the header still says invalid.
    EXPECT_EQ(lerclubebruto(arquivo("Doze.b08"))->cabecalho.valido, 0);
    int slot = -1;
    // The twelfth player lands in slot 11, the first free one.
    ASSERT_EQ(adicionajogador(b, r, jogador("Décimo segundo", 4, 65), &slot), "");
    EXPECT_EQ(slot, 11);
    auto lido = lerclubebruto(arquivo("Doze.b08"));
    // Twelve players including a goalkeeper set the header's valid flag.
    EXPECT_EQ(lido->cabecalho.valido, 1);
    const auto& e = lido->elenco;
    EXPECT_TRUE(e.nome[11] == "Décimo segundo");
    EXPECT_EQ(e.posicao[11], 4);
    EXPECT_EQ(e.pais[11], 65);
    EXPECT_EQ(e.idade[11], 23);
    EXPECT_EQ(e.habilidade1[11], 6);
    EXPECT_EQ(e.habilidade2[11], 12);
    EXPECT_EQ(e.estrela[11], 1);
    EXPECT_EQ(e.status[11], 0);
    // The last added player's country is remembered and offered as the next default.
    EXPECT_EQ(b.paisultimojogador, 65);
    EXPECT_EQ(paisinicialjogador(b), 65);
    // Memory and file agree.
    EXPECT_EQ(codificaclube(b.clubes[static_cast<size_t>(c)].dados), bytes(arquivo("Doze.b08")));

    // Thirteen more players bring the squad to the club limit of 25.
    for (int k = 12; k < 25; ++k)
        ASSERT_EQ(adicionajogador(b, r, jogador("Mais " + std::to_string(k), 2)), "");
    // Both the check on its own and the add report the full squad.
    EXPECT_EQ(elencocheio(b, r), "Você já tem 25 jogadores no time");
    EXPECT_EQ(adicionajogador(b, r, jogador("Vinte e seis", 2)),
              "Você já tem 25 jogadores no time");
}

TEST_F(Editor, EditarClubeMudaSoOQueFoiPreenchido) {
    // State 3 is on disk, so the change to 5 shows in the bytes.
    const std::string nome =
        clube(29, 10, "Alfa", [](TArquivoClube& c) { c.cabecalho.estado = 3; });
    BaseEditor b = carregatimes(raiz);
    const auto antes = lerclubebruto(arquivo(nome));
    // A default TDadosClube: its empty texts are not written over the old ones.
    TDadosClube d;
    d.nome = "Alfa Novo";  // the other texts left empty: kept
    d.pais = kBrasil;
    d.estado = 5;
    d.nivel = 22;
    d.corfundo = 0x123456;
    d.cortexto = 0x654321;
    ASSERT_EQ(editaclube(b, 0, d), "");
    // The expected file is the old one with only the filled fields changed.
    TArquivoClube esperado = *antes;
    esperado.cabecalho.nome.define("Alfa Novo");
    esperado.cabecalho.estado = 5;
    esperado.cabecalho.nivel = 22;
    esperado.cabecalho.corfundo = 0x123456;
    esperado.cabecalho.cortexto = 0x654321;
    EXPECT_EQ(bytes(arquivo(nome)), codificaclube(esperado));
    // The edit rewrote the same file and made no new one.
    EXPECT_EQ(arquivosb08(raiz), 1);

    // A Brasil club without a state is refused on edit too.
    d.estado = -1;
    EXPECT_EQ(editaclube(b, 0, d), "Estado não informado");
}

TEST_F(Editor, GravacaoQueFalhaNoMeioNaoMudaArquivoNemMemoria) {
    const std::string nome = clube(29, 10, "Alfa");
    BaseEditor b = carregatimes(raiz);
    const auto disco = bytes(arquivo(nome));
    // Snapshot of the in-memory club, compared after the failed writes.
    const auto memoria = codificaclube(b.clubes[0].dados);
    TDadosClube d = dadosclube("");
    {
        LimiteDeArquivo limite(600);  // the 1263-byte file stops half-way
        // Each of the three changes needs a write that the limit cuts short, so each one fails.
        EXPECT_NE(editaclube(b, 0, d), "");
        EXPECT_NE(adicionajogador(b, RefElenco{false, 0}, jogador("Novo", 2)), "");
        // The failed delete leaves the player in slot 3.
        EXPECT_NE(excluijogador(b, RefElenco{false, 0}, 3), "");
    }
    // Disk and memory are both as before, and the failed writes left no temporary file.
    EXPECT_EQ(bytes(arquivo(nome)), disco);
    EXPECT_EQ(codificaclube(b.clubes[0].dados), memoria);
    EXPECT_EQ(temporarios(pastatimes(raiz)), 0);
    EXPECT_EQ(arquivosb08(raiz), 1);
    // The same change goes through once the disk has room.
    EXPECT_EQ(editaclube(b, 0, d), "");
    EXPECT_TRUE(lerclubebruto(arquivo(nome))->cabecalho.nome == "Várzea");
}

TEST_F(Editor, ClubeDeNomeLongoEGravadoNoProprioArquivo) {
    // A file name longer than the header's 25 characters, and a header naming another club's file.
    const std::string longo = "Um nome de arquivo bem comprido demais";
    clube(29, 10, "Outro");  // c00000.b08
    const std::string meu = clube(29, 10, "Meu");
    // Meu's contents, with the header pointing at Outro's file, are written under the long name.
    auto c = lerclubebruto(arquivo(meu));
    c->cabecalho.arquivo.define("c00000");
    ASSERT_EQ(gravaarquivo(arquivo(longo + ".b08"), codificaclube(*c)), "");
    // Only the long-named copy of Meu remains.
    fs::remove(arquivo(meu));
    BaseEditor b = carregatimes(raiz);
    // Found by file name, since the header names c00000.
    const int i = indicedoarquivo(b, longo + ".b08");
    ASSERT_GE(i, 0);
    const auto outro = bytes(arquivo("c00000.b08"));
    TDadosClube d = dadosclube("");
    d.nome = "Meu Editado";
    // The edit goes to the file the club was loaded from, not to the one its header names.
    ASSERT_EQ(editaclube(b, i, d), "");
    EXPECT_TRUE(lerclubebruto(arquivo(longo + ".b08"))->cabecalho.nome == "Meu Editado");
    // Outro's file is untouched.
    EXPECT_EQ(bytes(arquivo("c00000.b08")), outro);
    EXPECT_EQ(arquivosb08(raiz), 2);
}

TEST_F(Editor, TransferenciaMoveOJogadorDeUmArquivoParaOOutro) {
    const std::string de = clube(29, 10, "Alfa");
    const std::string para = clube(29, 10, "Beta");
    BaseEditor b = carregatimes(raiz);
    // A club can receive from another club but not from itself.
    ASSERT_TRUE(podereceber(b, 0, 1));
    EXPECT_FALSE(podereceber(b, 0, 0));
    // Moves the player in slot 4 of club 0 to club 1.
    ASSERT_EQ(transferejogador(b, 4, 0, 1), "");
    auto origem = lerclubebruto(arquivo(de));
    auto destino = lerclubebruto(arquivo(para));
    // The source slot is freed.
    EXPECT_TRUE(slotlivre(origem->elenco.nome[4]));
    // The player lands in slot 16, the first free one after Beta's sixteen players.
    EXPECT_TRUE(destino->elenco.nome[16] == "Alfa 4");
    EXPECT_EQ(destino->elenco.status[16], 0);  // a starter at his old club is not one here
    EXPECT_EQ(destino->elenco.idade[16], 24);
    // Both clubs in memory agree with their files.
    EXPECT_EQ(codificaclube(b.clubes[0].dados), bytes(arquivo(de)));
    EXPECT_EQ(codificaclube(b.clubes[1].dados), bytes(arquivo(para)));

    // A full club cannot take anyone.
    for (int k = 17; k < 25; ++k)
        ASSERT_EQ(adicionajogador(b, RefElenco{false, 1}, jogador("X" + std::to_string(k), 2)), "");
    // Beta is full, so the check says no and the transfer fails.
    EXPECT_FALSE(podereceber(b, 0, 1));
    EXPECT_NE(transferejogador(b, 5, 0, 1), "");
}

TEST_F(Editor, TransferenciaQueFalhaDeixaOJogadorEmUmSoClube) {
    const std::string de = clube(29, 10, "Alfa");
    const std::string para = clube(29, 10, "Beta");
    BaseEditor b = carregatimes(raiz);
    const auto discode = bytes(arquivo(de)), discopara = bytes(arquivo(para));
    const auto memde = codificaclube(b.clubes[0].dados), mempara = codificaclube(b.clubes[1].dados);
    // Compares both files and both clubs in memory with the snapshots taken before any attempt.
    auto igual = [&] {
        EXPECT_EQ(bytes(arquivo(de)), discode);
        EXPECT_EQ(bytes(arquivo(para)), discopara);
        EXPECT_EQ(codificaclube(b.clubes[0].dados), memde);
        EXPECT_EQ(codificaclube(b.clubes[1].dados), mempara);
    };
    // The source's file cannot be prepared (a link stands under its name, which is never
    // replaced): the target is not touched, and no temporary file is left.
    const fs::path guardado = raiz / "guardado";
    // The real file is moved aside and a link is put in its place.
    fs::rename(arquivo(de), guardado);
    fs::create_symlink(guardado, arquivo(de));
    EXPECT_NE(transferejogador(b, 4, 0, 1), "");
    igual();
    // Puts the real file back before the next case.
    fs::remove(arquivo(de));
    fs::rename(guardado, arquivo(de));
    EXPECT_EQ(temporarios(pastatimes(raiz)), 0);

    // The source's file cannot be replaced once the target's was: the target is put back.
    fs::rename(arquivo(de), guardado);
    // A non-empty folder under the source's name stops its replacement.
    fs::create_directories(arquivo(de) / "ocupado");
    EXPECT_NE(transferejogador(b, 4, 0, 1), "");
    // The folder and its content are removed before the real file returns.
    fs::remove_all(arquivo(de));
    fs::rename(guardado, arquivo(de));
    // The target is restored on disk, and both clubs are unchanged in memory.
    igual();
    EXPECT_EQ(temporarios(pastatimes(raiz)), 0);
}

TEST_F(Editor, EscudoLongoOuIlegivelMantemOAntigo) {
    escudo(raiz, "bom");
    // escudo() already made this folder; the call does nothing when it exists.
    fs::create_directories(pastaescudos(raiz));
    { std::ofstream(pastaescudos(raiz) / "quebrado.gif") << "GIF89a lixo"; }
    const std::string nome =
        clube(29, 10, "Alfa", [](TArquivoClube& c) { c.cabecalho.escudo.define("antigo"); });
    BaseEditor b = carregatimes(raiz);
    const auto disco = bytes(arquivo(nome));
    // The length check comes before any attempt to load the picture.
    EXPECT_EQ(escolheescudo(b, 0, std::string(26, 'e')),
              "Nome do escudo com mais de 25 caracteres");
    EXPECT_EQ(escolheescudo(b, 0, "quebrado"), "Não foi possível carregar o escudo quebrado");
    // A missing picture gets the same message as a broken one.
    EXPECT_EQ(escolheescudo(b, 0, "naoexiste"), "Não foi possível carregar o escudo naoexiste");
    EXPECT_EQ(bytes(arquivo(nome)), disco);
    // The in-memory club keeps the old crest as well.
    EXPECT_TRUE(b.clubes[0].dados.cabecalho.escudo == "antigo");
    EXPECT_EQ(escolheescudo(b, 0, "bom"), "");
    EXPECT_TRUE(lerclubebruto(arquivo(nome))->cabecalho.escudo == "bom");
    // The list gives names without .gif and includes the broken picture, so listing does not read
    // the pictures.
    EXPECT_EQ(listaescudos(raiz, false), (std::vector<std::string>{"bom", "quebrado"}));
}

TEST_F(Editor, ExcluirClubeConfereQueOArquivoSumiu) {
    const std::string a = clube(29, 10, "Alfa");
    clube(29, 10, "Beta");
    BaseEditor b = carregatimes(raiz);
    // Deleting removes the file and unlists the club.
    ASSERT_EQ(excluiclube(b, 0), "");
    EXPECT_FALSE(fs::exists(arquivo(a)));
    // Beta stays at index 1, because indices in b.clubes do not shift when a club is deleted.
    EXPECT_EQ(clubeslistados(b), std::vector<int>{1});
    // A file that stays (here a folder in its place, which a plain delete cannot remove) keeps
    // the club listed.
    fs::remove(arquivo("c00001.b08"));
    // A non-empty folder takes the file's place, so the delete fails.
    fs::create_directories(arquivo("c00001.b08") / "dentro");
    EXPECT_EQ(excluiclube(b, 1), "Não foi possível excluir o arquivo c00001.b08");
    // The club whose file stayed is still listed.
    EXPECT_EQ(clubeslistados(b), std::vector<int>{1});
}

TEST_F(Editor, TitularesNoMaximoOnze) {
    clube(29, 10, "Alfa");  // slots 0 and 2..10 are starters: 10
    BaseEditor b = carregatimes(raiz);
    const RefElenco r{false, 0};
    // Ten starters, as clube() sets them.
    EXPECT_EQ(contatitulares(b, r), 10);
    bool mudou = false;
    // Slot 11 becomes the eleventh starter, and the pointer reports a change.
    ASSERT_EQ(alternatitular(b, r, 11, &mudou), "");
    EXPECT_TRUE(mudou);
    EXPECT_EQ(contatitulares(b, r), 11);
    // A twelfth starter is not an error: the call returns empty, reports no change and leaves the
    // slot as it was.
    ASSERT_EQ(alternatitular(b, r, 12, &mudou), "");
    EXPECT_FALSE(mudou);
    // On disk the slot is still not a starter.
    EXPECT_EQ(lerclubebruto(arquivo("c00000.b08"))->elenco.status[12], 0);
    // Turning a starter off is allowed, and the change is written.
    ASSERT_EQ(alternatitular(b, r, 0, &mudou), "");
    EXPECT_TRUE(mudou);
    EXPECT_EQ(lerclubebruto(arquivo("c00000.b08"))->elenco.status[0], 0);
    // Grouped by position, each group in slot order.
    const auto ordem = ordemelenco(b, r);
    // Slot 1 is not a starter and still comes second, so the order ignores starter status.
    EXPECT_EQ(ordem.front(), 0);
    EXPECT_EQ(ordem[1], 1);
    EXPECT_EQ(ordem[2], 2);  // the first lateral
    // All sixteen players are in the order.
    EXPECT_EQ(ordem.size(), 16u);
}

TEST_F(Editor, HabilidadesEIdadeNosLimites) {
    // A goalkeeper picks from four abilities, an attacker from ten.
    EXPECT_EQ(numitenshabilidade(kGoleiro), 4);
    EXPECT_EQ(numitenshabilidade(kAtacante), 10);
    // Items beyond the goalkeeper's four map to -1.
    for (int item = 4; item < 10; ++item) EXPECT_EQ(habilidadedoitem(kGoleiro, item), -1) << item;
    // Goalkeeper item 3 is ability 3, so goalkeeper abilities run from 0 to 3.
    EXPECT_EQ(habilidadedoitem(kGoleiro, 3), 3);
    // Lateral items 0..9 map to abilities 4..13, and item 10 is out of range.
    EXPECT_EQ(habilidadedoitem(kLateral, 0), 4);
    EXPECT_EQ(habilidadedoitem(kLateral, 9), 13);
    EXPECT_EQ(habilidadedoitem(kLateral, 10), -1);
    // The reverse lookup gives -1 for an ability the position cannot hold.
    EXPECT_EQ(itemdahabilidade(kGoleiro, 5), -1);
    EXPECT_EQ(itemdahabilidade(kZagueiro, 2), -1);
    // Ages are clamped to the range 16..42.
    EXPECT_EQ(limitaidade(15), 16);
    EXPECT_EQ(limitaidade(300), 42);
    // Two equal abilities give the full name; two different ones give both abbreviations joined by
    // "/".
    EXPECT_EQ(textocaracteristicas(6, 6), std::string(nomehabilidade(6)));
    EXPECT_EQ(textocaracteristicas(6, 12),
              std::string(siglahabilidade(6)) + "/" + std::string(siglahabilidade(12)));

    // Player 0 starts at the age cap of 42.
    clube(29, 10, "Alfa", [](TArquivoClube& c) { c.elenco.idade[0] = 42; });
    BaseEditor b = carregatimes(raiz);
    // Aging a player at the cap succeeds but keeps him at 42.
    ASSERT_EQ(envelhecejogador(b, 0, 0), "");
    ASSERT_EQ(envelhecejogador(b, 0, 1), "");
    auto lido = lerclubebruto(arquivo("c00000.b08"));
    EXPECT_EQ(lido->elenco.idade[0], 42);
    // Player 1, below the cap, ends at 22.
    EXPECT_EQ(lido->elenco.idade[1], 22);
}

TEST_F(Editor, CopiaParaASelecao) {
    clube(29, 10, "Alfa", [](TArquivoClube& c) {
        c.elenco.pais[3] = 11;  // Argentina: no national team in this folder
        // A custom country has no national team either.
        c.elenco.pais[4] = kPersonalizado;
    });
    selecao(29);  // 20 players, slots 20..27 free
    BaseEditor b = carregatimes(raiz);
    {
        // A slot left with a line-up mark by an earlier player.
        TSelecao s = b.selecoes[29];
        s.escalacao[20] = 1;
        ASSERT_EQ(salvaselecao(b, s), "");
    }
    // Copies a player from his club, where slot 2 is a starter.
    ASSERT_EQ(dragjogadorselecao(b, 0, 2), ResultadoCopia::Copiado);  // a starter at his club
    auto s = lerselecaobruta(raiz / "teams" / "selecoes" / "29.s05");
    EXPECT_TRUE(s->nome[20] == "Alfa 2");
    // The stale mark is cleared, and the club starter status does not carry over.
    EXPECT_EQ(s->escalacao[20], 0);
    // The count rises from 20 to 21.
    EXPECT_EQ(s->numjogadores, 21);
    EXPECT_EQ(s->posicao[20], 1);
    EXPECT_EQ(s->idade[20], 22);
    EXPECT_EQ(s->habilidade1[20], 9);
    // The same player a second time is refused as already called up.
    EXPECT_EQ(dragjogadorselecao(b, 0, 2), ResultadoCopia::JaConvocado);
    // A player whose country has no national team file cannot be copied.
    EXPECT_EQ(dragjogadorselecao(b, 0, 3), ResultadoCopia::SemSelecao);
    EXPECT_EQ(dragjogadorselecao(b, 0, 4), ResultadoCopia::SemSelecao);
    // Seven more players bring the national team to its 28 slots.
    for (int k = 5; k < 12; ++k)
        ASSERT_EQ(dragjogadorselecao(b, 0, k), ResultadoCopia::Copiado) << k;
    // After that the national team is full.
    EXPECT_EQ(dragjogadorselecao(b, 0, 12), ResultadoCopia::SelecaoCheia);
    EXPECT_EQ(lerselecaobruta(raiz / "teams" / "selecoes" / "29.s05")->numjogadores, 28);
    // The club is not changed.
    EXPECT_TRUE(b.clubes[0].dados.elenco.nome[2] == "Alfa 2");
}

TEST_F(Editor, SelecaoNovaEEditada) {
    selecao(29);
    escudo(raiz, "arg", true);
    BaseEditor b = carregatimes(raiz);
    TDadosSelecao d;
    d.pais = 29;
    d.tecnico = "Outro";
    // A country that already has a team is refused, and the message points the user to editing.
    EXPECT_EQ(novaselecao(b, d), "Esta seleção já existe, você pode editá-la clicando em editar");
    d.pais = 11;
    d.tecnico.clear();
    // The coach's name is required.
    EXPECT_EQ(novaselecao(b, d), "Nome do técnico não inserido");
    d.tecnico = "Técnico Argentino";
    d.nivel = 18;
    d.corfundo = 0xFFEEDD;
    d.cortexto = 0x112233;
    d.escudo = "arg";
    ASSERT_EQ(novaselecao(b, d), "");
    // Starts from an all-zero team, so every field left unset must be zero on disk.
    TSelecao esperado{};
    esperado.pais = 11;
    // The confederation is derived from the country.
    esperado.confederacao = confederacao(11, true);
    esperado.escudo.define("arg");
    esperado.tecnico.define("Técnico Argentino");
    esperado.nivel = 18;
    esperado.corfundo = 0xFFEEDD;
    esperado.cortexto = 0x112233;
    EXPECT_EQ(bytes(raiz / "teams" / "selecoes" / "11.s05"), codificaselecao(esperado));
    // The new country joins the list in code order.
    EXPECT_EQ(selecoesemuso(b), (std::vector<int>{11, 29}));

    // 28 slots for a national team.
    const RefElenco r{true, 11};
    // The first player's count is read straight from the new file.
    ASSERT_EQ(adicionajogador(b, r, jogador("Primeiro", kGoleiro, 65)), "");
    EXPECT_EQ(lerselecaobruta(raiz / "teams" / "selecoes" / "11.s05")->numjogadores, 1);
    // Twenty-seven more players fill the 28 slots.
    for (int k = 1; k < 28; ++k)
        ASSERT_EQ(adicionajogador(b, r, jogador("J" + std::to_string(k), k < 3 ? 0 : 3)), "");
    EXPECT_EQ(elencocheio(b, r), "Você já tem 28 jogadores no time");
    // Deleting slot 5 brings the count down to 27.
    ASSERT_EQ(excluijogador(b, r, 5), "");
    EXPECT_EQ(lerselecaobruta(raiz / "teams" / "selecoes" / "11.s05")->numjogadores, 27);

    d.tecnico.clear();
    // Editing also requires the coach.
    EXPECT_EQ(editaselecao(b, d), "Nome do técnico não inserido");
    d.tecnico = "Novo";
    // Level 30 reads back as 25.
    d.nivel = 30;
    d.escudo = std::string(31, 'x');
    // National team crests allow 30 characters, five more than club crests.
    EXPECT_EQ(editaselecao(b, d), "Nome do escudo com mais de 30 caracteres");
    // An empty crest keeps the one already set.
    d.escudo.clear();
    ASSERT_EQ(editaselecao(b, d), "");
    auto lido = lerselecaobruta(raiz / "teams" / "selecoes" / "11.s05");
    EXPECT_EQ(lido->nivel, 25);
    EXPECT_TRUE(lido->tecnico == "Novo");
    EXPECT_TRUE(lido->escudo == "arg");
    // A crest chosen on its own is written at once; one that cannot be read keeps the old one.
    EXPECT_EQ(escolheescudoselecao(b, 11, "falta"), "Não foi possível carregar o escudo falta");
    escudo(raiz, "arg2", true);
    // A readable crest is written to the file at once.
    ASSERT_EQ(escolheescudoselecao(b, 11, "arg2"), "");
    EXPECT_TRUE(lerselecaobruta(raiz / "teams" / "selecoes" / "11.s05")->escudo == "arg2");
}

TEST(EditorListas, OrdemPorPaisNivelENome) {
    // The clubs are built in memory only; the sort reads nothing from disk.
    BaseEditor b;
    auto poe = [&](int pais, int nivel, const char* nome) {
        TClubeEditor c;
        c.dados.cabecalho.pais = static_cast<uint8_t>(pais);
        c.dados.cabecalho.nivel = static_cast<uint8_t>(nivel);
        c.dados.cabecalho.nome.define(nome);
        b.clubes.push_back(c);
    };
    poe(65, 20, "Zeta");  // 0
    poe(29, 10, "Beta");  // 1
    poe(29, 18, "Gama");  // 2
    poe(29, 10, "Alfa");  // 3
    std::vector<int> v{0, 1, 2, 3};
    // Sorts by country ascending, then by higher level first, then by name. So 29 comes before 65,
    // Gama's 18 comes before level 10, and Alfa comes before Beta at level 10, giving 2, 3, 1, 0.
    sortbypaisnivel(b, v);
    EXPECT_EQ(v, (std::vector<int>{2, 3, 1, 0}));
}

TEST(EditorListas, LetraEscolheOPais) {
    const auto paises = paiseseditor();
    // The editor's country list has 202 entries.
    EXPECT_EQ(paises.size(), 202u);
    EXPECT_EQ(paisdaletra(paises, 'a'), 0);
    // The first country whose name starts with B is Bahamas.
    EXPECT_EQ(nomepais(paisdaletra(paises, 'B')), "Bahamas");
    EXPECT_EQ(nomepais(paisdaletra(paises, 'M')).substr(0, 2), "Ma");
    EXPECT_EQ(nomepais(paisdaletra(paises, 'I')).substr(0, 1), "I");
    // A character that starts no country's name gives -1.
    EXPECT_EQ(paisdaletra(paises, '#'), -1);
}

// A club made in the editor is read by a new game like any other: it joins its country's league.
TEST_F(Editor, ClubeDoEditorEntraNoNovoJogo) {
    clubes(11, 44, 20);
    BaseEditor b = carregatimes(raiz);
    TDadosClube d = dadosclube("novo");
    d.pais = 11;
    // No state, as outside Brasil.
    d.estado = kSemEstado;
    d.nome = "Clube do Editor";
    d.nivel = 25;
    int c = -1;
    ASSERT_EQ(novoclube(b, d, &c), "");
    // Eighteen players, the first two at position 0 and all from country 11.
    for (int k = 0; k < 18; ++k)
        ASSERT_EQ(adicionajogador(b, RefElenco{false, c},
                                  jogador("J" + std::to_string(k), k < 2 ? 0 : 1 + k % 4, 11)),
                  "");

    Preparacao p;
    // The new game reads summaries from disk, so the club gets in only through the file the editor
    // wrote.
    lerresumos(p, raiz);
    Mundo m;
    EscolhasJogo e;
    e.paises = {11};
    e.sistemadisputa = 2;
    e.numtecnicoshumanos = 0;
    // Builds the leagues for country 11 alone, with no human coach.
    ASSERT_EQ(preparaligas(m, p, e), "");
    int achado = -1;
    for (size_t i = 0; i < m.times.size(); ++i)
        if (m.times[i].nome == "Clube do Editor") achado = static_cast<int>(i);
    ASSERT_GE(achado, 0);
    // The club was placed in one of the league's divisions.
    EXPECT_GE(ligadadivisao(m, achado), 0);
}
