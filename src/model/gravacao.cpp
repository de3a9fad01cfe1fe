#include "model/gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "model/texto.h"

namespace tarvello {
namespace fs = std::filesystem;

namespace {

std::string nomeexibido(const fs::path& p) { return p.filename().string(); }

bool naoecomum(const fs::path& arquivo) {
    struct stat st {};
    return ::lstat(arquivo.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string naocomum(const fs::path& arquivo) {
    return "Não foi possível gravar " + nomeexibido(arquivo) +
           ": o nome existe e não é um arquivo comum";
}

// "<arquivo>.<processo>-<contagem>.tmp": the process number keeps two programs apart, the count
// two writes of one program; the exclusive creation settles anything left (a number reused).
fs::path temporarionovo(const fs::path& arquivo) {
    static std::atomic<unsigned> contagem{0};
    char marca[40];
    std::snprintf(marca, sizeof marca, ".%x-%x.tmp", static_cast<unsigned>(::getpid()),
                  contagem.fetch_add(1));
    fs::path temp = arquivo;
    temp += marca;
    return temp;
}

// Writes every byte, retrying short writes; 0 or the error.
int escrevetudo(int fd, std::span<const uint8_t> bytes) {
    size_t feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        feito += static_cast<size_t>(n);
    }
    return 0;
}

// The rename is on the disk only once the folder is.
void sincronizapasta(const fs::path& arquivo) {
    fs::path pasta = arquivo.parent_path();
    if (pasta.empty()) pasta = ".";
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool hexadecimal(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) return false;
    return true;
}

}  // namespace

std::string defeitolink(const fs::path& caminho) {
    struct stat st {};
    if (::lstat(caminho.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    if (::stat(caminho.c_str(), &st) == 0) return {};
    if (errno == ELOOP) return "é um laço de links simbólicos";
    if (errno == ENOENT) return "é um link simbólico para um arquivo que não existe";
    return "é um link simbólico que não pode ser seguido (" + motivosistema(errno) + ")";
}

std::string motivosistema(int erro) {
    switch (erro) {
        case ENOSPC: return "não há espaço livre no disco";
        case EDQUOT: return "a cota de disco acabou";
        case EACCES:
        case EPERM: return "permissão negada";
        case ENOENT: return "a pasta não existe";
        case ENOTDIR: return "o caminho passa por algo que não é uma pasta";
        case EISDIR: return "o nome é de uma pasta";
        case EROFS: return "o disco é somente para leitura";
        case ELOOP: return "o nome é um link simbólico";
        case EEXIST: return "o nome já existe";
        case EFBIG: return "o arquivo ficaria grande demais";
        case EIO: return "erro de entrada e saída no disco";
        case ENAMETOOLONG: return "nome longo demais";
        default: return std::strerror(erro);
    }
}

std::string preparagravacao(const fs::path& arquivo, std::span<const uint8_t> bytes,
                            GravacaoPreparada& g, bool duravel) {
    // The target may only ever be replaced when it is a plain file: a link would be swapped for
    // a file, and a folder or device under the name is not ours to replace.
    if (naoecomum(arquivo)) return naocomum(arquivo);
    fs::path temp;
    int fd = -1;
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        temp = temporarionovo(arquivo);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0)
        return "Não foi possível gravar " + nomeexibido(arquivo) + ": " + motivosistema(errno);
    int erro = escrevetudo(fd, bytes);
    // `duravel` waits for the bytes to reach the disk, so not even a power cut between this and
    // the rename can leave a half-written file under the name.
    if (erro == 0 && duravel && ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    if (erro != 0) {
        ::unlink(temp.c_str());
        return "Erro ao gravar " + nomeexibido(arquivo) + ": " + motivosistema(erro);
    }
    g.destino = arquivo;
    g.temporario = temp;
    g.duravel = duravel;
    return {};
}

std::string confirmagravacao(GravacaoPreparada& g) {
    if (g.temporario.empty()) return "Erro ao gravar " + nomeexibido(g.destino);
    if (naoecomum(g.destino)) {
        descartagravacao(g);
        return naocomum(g.destino);
    }
    if (::rename(g.temporario.c_str(), g.destino.c_str()) != 0) {
        const int erro = errno;
        std::error_code ec;
        // Our temporary file is gone while its folder is still there: something removed it.
        const bool pasta = fs::is_directory(
            g.destino.parent_path().empty() ? fs::path(".") : g.destino.parent_path(), ec);
        descartagravacao(g);
        if (erro == ENOENT && pasta)
            return "Erro ao gravar " + nomeexibido(g.destino) +
                   ": o arquivo temporário foi apagado por outro programa";
        return "Erro ao gravar " + nomeexibido(g.destino) + ": " + motivosistema(erro);
    }
    if (g.duravel) sincronizapasta(g.destino);
    g.temporario.clear();
    return {};
}

void descartagravacao(GravacaoPreparada& g) {
    if (g.temporario.empty()) return;
    ::unlink(g.temporario.c_str());
    g.temporario.clear();
}

std::string gravaarquivo(const fs::path& arquivo, std::span<const uint8_t> bytes, bool duravel) {
    GravacaoPreparada g;
    if (auto erro = preparagravacao(arquivo, bytes, g, duravel); !erro.empty()) return erro;
    return confirmagravacao(g);
}

bool nometemporario(std::string_view nome, std::string_view extensao) {
    constexpr std::string_view fim = ".tmp";
    if (nome.size() <= fim.size() || !nome.ends_with(fim)) return false;
    std::string_view resto = nome.substr(0, nome.size() - fim.size());
    auto terminaem = [&](std::string_view s) {
        return s.size() > extensao.size() &&
               iguaissemcaixa(s.substr(s.size() - extensao.size()), extensao);
    };
    if (terminaem(resto)) return true;
    const size_t ponto = resto.rfind('.');
    return ponto != std::string_view::npos && hexadecimal(resto.substr(ponto + 1)) &&
           terminaem(resto.substr(0, ponto));
}

int removetemporarios(const fs::path& pasta, std::string_view extensao, int idademinima) {
    int n = 0;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return 0;
    const std::time_t agora = std::time(nullptr);
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path p = it->path();
        if (!nometemporario(p.filename().string(), extensao)) continue;
        // Only the name goes: a link is removed itself, never what it points to; anything that is
        // neither a file nor a link (a folder, a pipe) is not ours and stays.
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        if (agora - st.st_mtime < idademinima) continue;
        if (::unlink(p.c_str()) == 0) ++n;
    }
    return n;
}

}  // namespace tarvello
