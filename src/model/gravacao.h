#pragma once
// Replacing a file safely: every writer of the game (saved games, team files, the options file,
// the sample database) goes through here.
//
// The bytes go to a temporary file of their own beside the target, created exclusively (never
// through a link, never someone else's file), and are renamed over the target only when complete.
// Each write has its own temporary name, so two programs saving one file at once never write
// into, rename or remove each other's temporary file: each rename puts a whole file under the
// name, and the last one wins. Success is reported only after the rename.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tarvello {

// Any bytes to a file; `duravel`: flushed to the disk before the rename and the folder after it
// (a saved game, the options; not worth the wait for thousands of team files). Empty text on
// success, else the error naming the file and the system's reason.
std::string gravaarquivo(const std::filesystem::path& arquivo, std::span<const uint8_t> bytes,
                         bool duravel = false);

// The two halves of that write, for changes that must reach several files together: prepare
// every file first (nothing is replaced yet), then confirm each. A failed preparation leaves
// no temporary file behind; a failed confirmation removes its temporary file and leaves the
// old file in place. `descartagravacao` drops a prepared write that will not be confirmed.
struct GravacaoPreparada {
    std::filesystem::path destino;
    std::filesystem::path temporario;  // empty once confirmed or discarded
    bool duravel = false;
};
std::string preparagravacao(const std::filesystem::path& arquivo, std::span<const uint8_t> bytes,
                            GravacaoPreparada& g, bool duravel = false);
std::string confirmagravacao(GravacaoPreparada& g);
void descartagravacao(GravacaoPreparada& g);

// What is wrong with a name that is a link leading to no file: "é um laço de links simbólicos"
// (it leads back to itself), "é um link simbólico para um arquivo que não existe", or "" when
// the name is not such a link. A reader tells these from a file that is simply absent.
std::string defeitolink(const std::filesystem::path& caminho);

// The system's reason for a failed file operation, in words the player reads ("não há espaço
// livre no disco").
std::string motivosistema(int erro);

// Whether a folder entry is the temporary file of a write to a file ending in `extensao` (case
// ignored): "<nome><extensao>.<marca>.tmp", or "<nome><extensao>.tmp" as older versions named it.
bool nometemporario(std::string_view nome, std::string_view extensao);
// Removes the temporary files of writes to "*<extensao>" in a folder that are older than
// `idademinima` seconds: plain files and links (never what a link points to). A younger one may
// still be another program's write in progress, and stays. Returns how many went.
inline constexpr int kIdadeTemporarioAbandonado = 24 * 60 * 60;
int removetemporarios(const std::filesystem::path& pasta, std::string_view extensao,
                      int idademinima = kIdadeTemporarioAbandonado);

}  // namespace tarvello
