// Which data folder the programs use, and what happens when it cannot be used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sys/wait.h>

#include "../apoio/pastatemporaria.h"
#include "database/pastadados.h"

namespace tarvello {
namespace {

namespace fs = std::filesystem;

// One row of the folder-choice table; the answer in esperada is joined to the scratch root and
// normalised before comparing, so relative parts such as ".." in the option must resolve to the
// same place.
struct CasoOrdem {
    const char* nome;
    std::optional<std::string> opcao;         // --dados
    std::map<std::string, std::string> vars;  // environment
    bool atualcomtimes;                       // the current folder holds teams/
    OrigemDados origem;
    std::string esperada;  // relative to the scratch folder; empty when an error is expected
};

// Two candidate current folders are built, only one holding teams/, and each case feeds
// escolhepastadados a fake environment. The table pins the precedence: --dados, then a non-empty
// TARVELLO_DADOS, then a current folder with teams/, then an absolute XDG_DATA_HOME plus tarvello,
// then HOME/.local/share/tarvello.
TEST(PastaDados, AsRegrasValemNaOrdem) {
    const fs::path raiz = teste::pastatemporaria("pastadados_ordem");
    // Leftovers from an interrupted earlier run are cleared first, so the presence of teams/
    // depends only on what this test creates.
    fs::remove_all(raiz);
    const fs::path comtimes = raiz / "comtimes", semtimes = raiz / "semtimes";
    fs::create_directories(comtimes / "teams");
    fs::create_directories(semtimes);
    const std::string r = raiz.string();
    // Worked example from the second case: "rel/../outra" is taken relative to comtimes and
    // normalises to comtimes/outra.
    const std::vector<CasoOrdem> casos = {
        {"a opção vence tudo",
         std::string(r + "/opcao"),
         {{"TARVELLO_DADOS", r + "/var"}, {"XDG_DATA_HOME", r + "/xdg"}, {"HOME", r + "/casa"}},
         true,
         OrigemDados::Opcao,
         "opcao"},
        {"opção relativa, tomada da pasta atual",
         std::string("rel/../outra"),
         {{"HOME", r + "/casa"}},
         true,
         OrigemDados::Opcao,
         "comtimes/outra"},
        {"a variável vence a pasta atual",
         std::nullopt,
         {{"TARVELLO_DADOS", r + "/var"}, {"HOME", r + "/casa"}},
         true,
         OrigemDados::Variavel,
         "var"},
        {"variável vazia não conta",
         std::nullopt,
         {{"TARVELLO_DADOS", ""}, {"HOME", r + "/casa"}},
         true,
         OrigemDados::PastaAtual,
         "comtimes"},
        {"pasta atual com teams/",
         std::nullopt,
         {{"XDG_DATA_HOME", r + "/xdg"}, {"HOME", r + "/casa"}},
         true,
         OrigemDados::PastaAtual,
         "comtimes"},
        {"pasta atual sem teams/: XDG_DATA_HOME",
         std::nullopt,
         {{"XDG_DATA_HOME", r + "/xdg"}, {"HOME", r + "/casa"}},
         false,
         OrigemDados::Usuario,
         "xdg/tarvello"},
        {"XDG_DATA_HOME relativo é ignorado",
         std::nullopt,
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", r + "/casa"}},
         false,
         OrigemDados::Usuario,
         "casa/.local/share/tarvello"},
        {"sem XDG_DATA_HOME: ~/.local/share",
         std::nullopt,
         {{"HOME", r + "/casa"}},
         false,
         OrigemDados::Usuario,
         "casa/.local/share/tarvello"},
        {"XDG_DATA_HOME vazio: ~/.local/share",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", r + "/casa"}},
         false,
         OrigemDados::Usuario,
         "casa/.local/share/tarvello"},
        {"sem HOME nem XDG_DATA_HOME: erro", std::nullopt, {}, false, OrigemDados::Usuario, ""},
    };
    for (const CasoOrdem& c : casos) {
        SCOPED_TRACE(c.nome);
        // An absent name returns nullptr, which models an unset variable, while an entry holding
        // "" models a variable set but empty; the two are treated differently by the rules.
        const auto ambiente = [&](const char* n) -> const char* {
            auto it = c.vars.find(n);
            return it == c.vars.end() ? nullptr : it->second.c_str();
        };
        const TPastaDados d =
            escolhepastadados(c.opcao, ambiente, c.atualcomtimes ? comtimes : semtimes);
        EXPECT_EQ(d.origem, c.origem);
        // An empty expectation marks the error case, where origem is still Usuario and the message
        // has to mention HOME.
        if (c.esperada.empty()) {
            EXPECT_NE(d.erro.find("HOME"), std::string::npos) << d.erro;
        } else {
            EXPECT_EQ(d.erro, "");
            // lexically_normal on the expected side lets a path built with ".." match the folder
            // that escolhepastadados reports.
            EXPECT_EQ(d.pasta, (raiz / c.esperada).lexically_normal());
        }
    }
    fs::remove_all(raiz);
}

// Each case builds its own situation under the scratch root through monta and hands back the
// folder to prepare.
struct CasoPreparo {
    const char* nome;
    std::function<fs::path(const fs::path&)> monta;  // builds the case, returns the data folder
    std::string erro;                                // start of the expected message, or ""
    bool precisanaoroot;                             // permission bits do not stop root
};

// preparapastadados either leaves the folder with a sav/ inside it and returns "", or returns a
// message that begins with a fixed phrase and names the folder.
TEST(PastaDados, PreparoCriaOuDizPorQueNao) {
    const fs::path raiz = teste::pastatemporaria("pastadados_preparo");
    fs::remove_all(raiz);
    fs::create_directories(raiz);
    const std::vector<CasoPreparo> casos = {
        {"pasta nova, com as intermediárias",
         [](const fs::path& r) { return r / "a" / "b" / "tarvello"; }, "", false},
        {"pasta que já existe",
         [](const fs::path& r) {
             fs::create_directories(r / "existe" / "sav");
             return r / "existe";
         },
         "", false},
        {"um arquivo no caminho",
         [](const fs::path& r) {
             // A regular file stands where a directory is needed, so creating the folder beneath
             // it must fail.
             std::ofstream(r / "arquivo") << "x";
             return r / "arquivo" / "tarvello";
         },
         "Não foi possível criar a pasta de dados ", false},
        {"o caminho é um arquivo",
         [](const fs::path& r) {
             std::ofstream(r / "arquivo2") << "x";
             return r / "arquivo2";
         },
         "Não foi possível criar a pasta de dados ", false},
        {"pasta só de leitura",
         [](const fs::path& r) {
             fs::create_directories(r / "leitura" / "sav");
             // Both sav and its parent keep read and search permission but lose write, so the
             // folders exist yet nothing can be written into them.
             fs::permissions(r / "leitura" / "sav", fs::perms::owner_read | fs::perms::owner_exec);
             fs::permissions(r / "leitura", fs::perms::owner_read | fs::perms::owner_exec);
             return r / "leitura";
         },
         "Não é possível gravar na pasta de dados ", true},
    };
    for (const CasoPreparo& c : casos) {
        SCOPED_TRACE(c.nome);
        // Root ignores permission bits, so the read-only case would not fail and is skipped.
        if (c.precisanaoroot && ::geteuid() == 0) continue;  // root writes anywhere
        const fs::path pasta = c.monta(raiz);
        const std::string erro = preparapastadados(pasta);
        if (c.erro.empty()) {
            EXPECT_EQ(erro, "");
            EXPECT_TRUE(fs::is_directory(pasta / "sav"));
            // Preparing a folder creates sav/ but no world.
            EXPECT_FALSE(temmundo(pasta));
        } else {
            // rfind with a start position of 0 only matches at the beginning, which makes this a
            // prefix check.
            EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << erro;
            // The message names the folder and gives a reason after it.
            EXPECT_NE(erro.find(pasta.string()), std::string::npos) << erro;
            // The message has to continue at least three characters past the folder path: for a
            // 20-character path found at position 40, its size must exceed 62.
            EXPECT_GT(erro.size(), erro.find(pasta.string()) + pasta.string().size() + 2) << erro;
        }
    }
    // The error_code overloads do not throw when leitura was never built (running as root). Write
    // permission is restored so remove_all can delete the tree.
    std::error_code ec;  // the read-only case is not built when running as root
    fs::permissions(raiz / "leitura", fs::perms::owner_all, ec);
    fs::permissions(raiz / "leitura" / "sav", fs::perms::owner_all, ec);
    fs::remove_all(raiz);
}

// A first start that fails halfway (here a folder stands where a crest goes) leaves no world
// behind, so the next start writes it again instead of playing what was half written.
TEST(PastaDados, MundoInicialPelaMetadeNaoContaComoMundo) {
    const fs::path raiz = teste::pastatemporaria("pastadados_metade");
    fs::remove_all(raiz);
    // A directory with a child occupies the path where the crest file goes, so writing that crest
    // fails partway through criamundo.
    fs::create_directories(raiz / "teams" / "escudos" / "nullescudo.gif" / "ocupado");
    const std::string erro = criamundo(raiz, kSementeMundoInicial);
    EXPECT_NE(erro, "");
    EXPECT_FALSE(temmundo(raiz));
    // Once the obstacle is removed, a second criamundo on the same root succeeds, so the partial
    // leftovers from the first attempt do not block it.
    fs::remove_all(raiz / "teams" / "escudos" / "nullescudo.gif");
    EXPECT_EQ(criamundo(raiz, kSementeMundoInicial), "");
    EXPECT_TRUE(temmundo(raiz));
    fs::remove_all(raiz);
}

// The headless tool follows the same rules: without --dados it plays the world of the per-user
// folder, and a folder named by the variable takes precedence over it.
TEST(PastaDados, FerramentaSemDadosUsaAsMesmasRegras) {
    // The command-line tool built as TARVELLO_CLI is run through a shell, so the real environment
    // lookup is exercised rather than a fake one.
    const fs::path raiz = teste::pastatemporaria("pastadados_cli");
    fs::remove_all(raiz);
    fs::create_directories(raiz / "vazia");
    ASSERT_EQ(criamundo(raiz / "xdg" / "tarvello", kSementeMundoInicial), "");
    ASSERT_TRUE(temmundo(raiz / "xdg" / "tarvello"));
    // The shell starts in an empty folder without teams/, with TARVELLO_DADOS unset and HOME and
    // XDG_DATA_HOME set, so the rules fall through to xdg/tarvello, where the world was just
    // written.
    const std::string entra = "cd " + (raiz / "vazia").string() +
                              " && env -u TARVELLO_DADOS HOME=" + (raiz / "casa").string() +
                              " XDG_DATA_HOME=" + (raiz / "xdg").string() + " ";
    struct Caso {
        const char* nome;
        std::string prefixo;
        int codigo;
        std::string texto;
    };
    // The second case points the variable at the empty folder; the tool must exit with 1 and name
    // that folder in its output.
    const std::vector<Caso> casos = {
        {"pasta do usuário", entra, 0, "Ligas oferecidas"},
        {"a variável vence a pasta do usuário",
         entra + "TARVELLO_DADOS=" + (raiz / "vazia").string() + " ", 1, (raiz / "vazia").string()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Standard error is merged into standard output so that error messages reach the text
        // being checked.
        const std::string cmd = c.prefixo + std::string(TARVELLO_CLI) + " base 2>&1";
        std::string saida;
        FILE* f = popen(cmd.c_str(), "r");
        ASSERT_NE(f, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) saida.append(buf, n);
        // pclose returns the wait status of the shell, and WEXITSTATUS extracts its exit code.
        const int rc = pclose(f);
        EXPECT_EQ(WEXITSTATUS(rc), c.codigo) << saida;
        EXPECT_NE(saida.find(c.texto), std::string::npos) << saida;
    }
    fs::remove_all(raiz);
}

}  // namespace
}  // namespace tarvello
