#pragma once
// The values a saved game may hold, field by field: the range the game's own rules can write
// into each numeric field of each record. A file holding anything else was not written by the
// game (or was damaged after), and loading it would hand the rules numbers they were never
// meant to meet: a count that sizes a table to gigabytes, a strength whose square overflows,
// a date that is not a number. The loader refuses such a file and names the record and field.
//
// The bounds are wide where the game accumulates (career counters, money) and exact where the
// rules give a range (levels, confidence, morale, energy, flags). Bytes without a meaning are
// carried through unchecked; index fields are checked against their tables elsewhere.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvello {

enum class TipoCampo : uint8_t { I32, U8, F32, F64 };

struct TFaixaCampo {
    std::string_view nome;
    size_t deslocamento;  // within the record
    TipoCampo tipo;
    int contagem;           // elements of an array field, 1 for a scalar
    double minimo, maximo;  // inclusive; floating values must also be finite
};

// The fields of each record with a range of their own.
std::span<const TFaixaCampo> faixasestado();
std::span<const TFaixaCampo> faixasjogador();
std::span<const TFaixaCampo> faixashistorico();
std::span<const TFaixaCampo> faixastime();
std::span<const TFaixaCampo> faixastecnico();
std::span<const TFaixaCampo> faixasfinancas();
std::span<const TFaixaCampo> faixasliga();
std::span<const TFaixaCampo> faixasestadual();
std::span<const TFaixaCampo> faixaspartida();
std::span<const TFaixaCampo> faixasrelatorio();
std::span<const TFaixaCampo> faixasmensagem();
std::span<const TFaixaCampo> faixasconfronto();
std::span<const TFaixaCampo> faixastransferencia();
std::span<const TFaixaCampo> faixasemprestimo();
std::span<const TFaixaCampo> faixasobra();
std::span<const TFaixaCampo> faixasamistoso();
std::span<const TFaixaCampo> faixaseventos();

// Why the record at `registro` breaks one of `faixas` ("jogador 12: idade 1000000000 fora de
// 0..120"), or "" when every field is in range. `quem` names the record.
std::string conferefaixas(const void* registro, std::span<const TFaixaCampo> faixas,
                          std::string_view quem);

// The same over a whole table of records.
template <class T>
std::string conferetabela(std::span<const T> tabela, std::span<const TFaixaCampo> faixas,
                          std::string_view nome) {
    for (size_t i = 0; i < tabela.size(); ++i) {
        std::string erro = conferefaixas(&tabela[i], faixas, {});
        if (!erro.empty()) return std::string(nome) + " " + std::to_string(i) + ": " + erro;
    }
    return {};
}

}  // namespace tarvello
