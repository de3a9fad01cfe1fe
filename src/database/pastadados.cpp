/*
 * Chooses the data folder by trying fixed rules in order: the option, then TARVELLO_DADOS, then
 * the current folder if it holds teams/, then the per-user XDG or HOME path. Each rule returns at
 * once and records which rule chose the folder. The environment reader and current folder are
 * passed in, so the choice can run without the process's own state; the one-argument overload
 * binds them to getenv and the working folder. preparapastadados then creates the folder and
 * proves it writable, and temmundo and criamundo test for or write a world in it.
 */
#include "database/pastadados.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "database/arquivos.h"
#include "database/gerador.h"

namespace tarvello {

namespace fs = std::filesystem;

namespace {

// Unset and empty variables both give nullopt, so an exported but empty variable falls through to
// the next rule; a null reader acts as an empty environment.
std::optional<std::string> variavel(const LeAmbiente& ambiente, const char* nome) {
    const char* v = ambiente ? ambiente(nome) : nullptr;
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

// Relative paths are anchored at `atual` and then normalized without touching the disk. For
// example, "dados/../x" under "/home/a" gives "/home/a/x", and symlinks are not resolved.
fs::path absoluta(const fs::path& p, const fs::path& atual) {
    return (p.is_absolute() ? p : atual / p).lexically_normal();
}

}  // namespace

TPastaDados escolhepastadados(const std::optional<std::string>& opcao, const LeAmbiente& ambiente,
                              const fs::path& atual) {
    TPastaDados r;
    if (opcao && !opcao->empty()) {
        r.pasta = absoluta(*opcao, atual);
        r.origem = OrigemDados::Opcao;
        return r;
    }
    if (const auto v = variavel(ambiente, "TARVELLO_DADOS")) {
        r.pasta = absoluta(*v, atual);
        r.origem = OrigemDados::Variavel;
        return r;
    }
    std::error_code ec;
    // The error-code form makes an unreadable teams/ fail the test instead of throwing; an empty
    // `atual` skips this rule entirely.
    if (!atual.empty() && fs::is_directory(atual / "teams", ec)) {
        r.pasta = absoluta(atual, atual);
        r.origem = OrigemDados::PastaAtual;
        return r;
    }
    // origem is set before the HOME check, so a failed result still names the per-user rule beside
    // erro, with pasta left empty.
    r.origem = OrigemDados::Usuario;
    if (const auto xdg = variavel(ambiente, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        r.pasta = (fs::path(*xdg) / "tarvello").lexically_normal();
        return r;
    }
    const auto casa = variavel(ambiente, "HOME");
    // A relative HOME is refused just like a missing one.
    if (!casa || !fs::path(*casa).is_absolute()) {
        r.erro =
            "Não foi possível achar a pasta de dados: a variável HOME não está definida (use "
            "--dados PASTA "
            "ou TARVELLO_DADOS)";
        return r;
    }
    r.pasta = (fs::path(*casa) / ".local" / "share" / "tarvello").lexically_normal();
    return r;
}

TPastaDados escolhepastadados(const std::optional<std::string>& opcao) {
    std::error_code ec;
    fs::path atual = fs::current_path(ec);
    if (ec) atual.clear();  // a removed working folder: the other rules still apply
    return escolhepastadados(
        opcao, [](const char* n) { return std::getenv(n); }, atual);
}

std::string preparapastadados(const fs::path& pasta) {
    std::error_code ec;
    // Creates pasta and sav/ in one call and succeeds without error when both already exist.
    fs::create_directories(pasta / "sav", ec);
    if (ec)
        return "Não foi possível criar a pasta de dados " + pasta.string() + ": " + ec.message();
    // The error-code is_directory also answers false when the path cannot be examined, so that
    // case ends here too.
    if (!fs::is_directory(pasta, ec) || !fs::is_directory(pasta / "sav", ec))
        return "A pasta de dados " + pasta.string() + " não é uma pasta";
    // Writing a real file is the only check that also sees read-only mounts, full disks and
    // access rules beyond the permission bits.
    for (const fs::path& alvo : {pasta, pasta / "sav"}) {
        const fs::path teste = alvo / ".tarvello-teste-gravacao";
        // errno is cleared first so that a stale value is not reported. A zero after the write
        // falls back to the generic text.
        errno = 0;
        bool ok = false;
        {
            // The inner scope closes the stream before errno is read and before the probe is
            // removed.
            std::ofstream f(teste, std::ios::binary | std::ios::trunc);
            ok = f && (f << "ok") && f.flush();
        }
        // Taken before remove, which could overwrite errno.
        const int erro = errno;
        // The probe is removed whether or not the write worked; a failed removal is ignored.
        fs::remove(teste, ec);
        if (!ok)
            return "Não é possível gravar na pasta de dados " + alvo.string() + ": " +
                   (erro ? std::strerror(erro) : "gravação recusada");
    }
    return {};
}

bool temmundo(const fs::path& pasta) {
    // Any .b08 entry in teams/ counts; no file is opened here.
    return !listaentradas(pastatimes(pasta), ".b08", true).empty();
}

std::string criamundo(const fs::path& pasta, uint64_t semente, TMundoGerado* gerado,
                      const Progresso& progresso) {
    auto avanca = [&](int p) {
        if (progresso) progresso(p);
    };
    // The callback is optional and is told 5, 50 and 100.
    avanca(5);
    TMundoGerado mundo = geramundo(semente);
    avanca(50);
    std::string erro = gravamundo(pasta, mundo);
    if (!erro.empty()) {
        // A half-written world must not pass for a world at the next start: without its club
        // files the folder is offered the sample world again.
        std::error_code ec;
        // Each club's file name comes from its header, plus the extension.
        for (const auto& c : mundo.clubes)
            fs::remove(pastatimes(pasta) / (c.cabecalho.arquivo.utf8() + ".b08"), ec);
    }
    avanca(100);
    // The world is handed back even when writing failed.
    if (gerado) *gerado = std::move(mundo);
    return erro;
}

}  // namespace tarvello
