/*
 * Exercises the model's low-level helpers, each test on its own values. Fixed-size text fields
 * keep bytes in Windows-1252 and convert to and from UTF-8, cutting at the field's capacity. Dates
 * are day numbers counted from 30 December 1899. Reference tables map codes to country, state,
 * position and cup-host names, and the seeded generator must repeat its sequence and round halves
 * to even.
 */
#include <gtest/gtest.h>

#include "model/aleatorio.h"
#include "model/datas.h"
#include "model/registros.h"
#include "model/tipos.h"

using namespace tarvello;

TEST(Texto, ComprimentoAcimaDoLimiteEhCortado) {
    TString<5> s{};
    // The stored length is set far past the capacity of 5; tamanho() clamps it, so utf8() reads
    // only the five bytes in dados.
    s.tamanhobruto = 200;
    std::memcpy(s.dados, "abcde", 5);
    EXPECT_EQ(s.tamanho(), 5);
    EXPECT_EQ(s.utf8(), "abcde");
}

TEST(Texto, ConverteAcentosNosDoisSentidos) {
    TString<25> s{};
    s.define("São Paulo – Grêmio €");
    // Twenty characters give twenty bytes, because each accented letter, the dash and the euro
    // sign take one byte in Windows-1252 but several in UTF-8; that puts the euro at index 19.
    EXPECT_EQ(s.tamanho(), 20);
    EXPECT_EQ(static_cast<unsigned char>(s.dados[1]), 0xE3);   // ã
    EXPECT_EQ(static_cast<unsigned char>(s.dados[19]), 0x80);  // €
    EXPECT_EQ(s.utf8(), "São Paulo – Grêmio €");
    // Characters Windows-1252 cannot hold, and broken UTF-8, degrade to '?'.
    EXPECT_EQ(utf8paraCp1252("a\xE4\xB8\xADz"), "a?z");
    // A lead byte with nothing after it at the end of the text still becomes a single '?'.
    EXPECT_EQ(utf8paraCp1252("a\xC3"), "a?");
    // A longer text is cut at the field's size.
    TString<3> t{};
    t.define("Atlético");
    EXPECT_EQ(t.utf8(), "Atl");
}

TEST(Datas, DiaZeroEConversoes) {
    // Day 0 is 30 December 1899, so 1 January 1900 comes two days later as 2.0.
    EXPECT_EQ(codificadata(1899, 12, 30), 0.0);
    EXPECT_EQ(codificadata(1900, 1, 1), 2.0);
    EXPECT_EQ(codificadata(2008, 1, 1), 39448.0);
    // Decoding truncates the day number, so 39448.75 still falls on the same civil day as 39448.
    const TDataCivil c = decodificadata(39448.75);  // the fraction is ignored
    EXPECT_EQ(c.ano, 2008);
    EXPECT_EQ(c.mes, 1);
    EXPECT_EQ(c.dia, 1);
    EXPECT_EQ(decodificadata(codificadata(2012, 2, 29)).dia, 29);
    // 1 January 2008 was a Tuesday: 1 = Sunday, so 3.
    EXPECT_EQ(diadasemana(39448), 3);
    // Day 0 gives 7, so the week runs from 1 to 7 with Sunday as 1.
    EXPECT_EQ(diadasemana(0), 7);  // a Saturday
    EXPECT_EQ(textodata(codificadata(2009, 3, 7)), "2009-03-07");
    // Round trip over roughly 800 dates, 37 days apart, crossing many month ends and leap years.
    for (double d = 30000; d < 60000; d += 37) {
        const TDataCivil x = decodificadata(d);
        EXPECT_EQ(codificadata(x.ano, x.mes, x.dia), d);
    }
}

TEST(Tipos, TabelasDeReferencia) {
    EXPECT_EQ(kPaises[29], "Brasil");
    // The trailing space belongs to the table entry and is compared exactly.
    EXPECT_EQ(kPaises[18], "Bahrain ");
    EXPECT_EQ(kPaises[68], "EUA");
    EXPECT_EQ(kPaises[105], "Montenegro");
    EXPECT_EQ(kPaises[201], "Zimbabue");
    // 202 is accepted beyond the last table entry at 201, while 203 and negative codes give an
    // empty name.
    EXPECT_EQ(nomepais(202), "Personalizado");
    EXPECT_EQ(nomepais(203), "");
    EXPECT_EQ(nomepais(-1), "");
    EXPECT_EQ(siglaestado(25), "SP");
    EXPECT_EQ(adjetivoestado(22), "Gaúcho");
    EXPECT_EQ(letraposicao(kMeioCampo), 'M');
    EXPECT_EQ(siglahabilidade(9), "Fin");
    EXPECT_EQ(nomefuncao(kZagueiro, 1), "Líbero");
    EXPECT_EQ(nomefuncao(9, 1), "");
    ASSERT_NE(sedecopa(131), nullptr);
    EXPECT_EQ(sedecopa(131)->cidades[0], "Cid. México");
    // A code without a host entry gives a null pointer, not an empty entry.
    EXPECT_EQ(sedecopa(30), nullptr);
}

TEST(Aleatorio, MesmaSementeMesmaSequenciaEFaixa) {
    Aleatorio a(42), b(42);
    int contagem[7] = {};
    for (int i = 0; i < 7000; ++i) {
        const int x = a.sorteia(7);
        ASSERT_EQ(x, b.sorteia(7));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 7);
        ++contagem[x];
    }
    // With 7000 draws each value expects about 1000, so requiring more than 800 is a loose check
    // that the range is evenly covered.
    for (int c : contagem) EXPECT_GT(c, 800);
    // A bound of 0 returns 0 rather than drawing.
    EXPECT_EQ(a.sorteia(0), 0);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(arredonda(2.5), 2);
    EXPECT_EQ(arredonda(3.5), 4);
    EXPECT_EQ(arredonda(-2.5), -2);
    EXPECT_EQ(arredonda(2.6), 3);
    // The quick rounding agrees with the library's on halves, near-halves and large amounts.
    for (int i = 0; i < 200000; ++i) {
        // The base lies between -2e9 and 2e9. Each x is compared with nearbyint under the default
        // rounding mode, which also rounds halves to even; the nextafter values sit just beside a
        // half.
        const double base =
            static_cast<double>(static_cast<int64_t>(a.proximo() % 4000000001ULL) - 2000000000);
        for (double x : {base / 2.0, base / 100.0, base / 3.0, std::nextafter(base / 2.0, 1e12),
                         std::nextafter(base / 2.0, -1e12)})
            ASSERT_EQ(arredonda(x), static_cast<int>(std::nearbyint(x))) << x;
    }
}
