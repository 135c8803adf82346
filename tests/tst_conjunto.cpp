// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's set read from a file, without a window: each good line as the
// round it stands for, each bad line with the message a teacher reads, the
// file's own forms (byte order mark, CR LF, no final line break, the size
// limit), and the file on disk (missing, a folder, unreadable, a device).
#include "ArquivoConjunto.h"
#include "Solido.h"

#include "processo_filho.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Checks how an exercise set is read, from bytes built in memory (LeConjuntoDeBytes) and from
// paths on disk (LeConjunto). Either way the result is a set or a message, and Lido turns both
// into one string, so a good case and a bad one are compared alike. Three slots run over tables of
// input and expected text; the others work on files in a temporary folder or on the packaged
// example. The permission case reads in a child process, under a role name that initMain registers
// before the tests begin.
Q_DECLARE_METATYPE(TTipoPergunta)

namespace {

// The name given with the bytes. The expected messages spell it out as "aula.txt", so a change
// here has to be made there too.
const QString kNome = QStringLiteral("aula.txt");
// Ends the messages about a round's structure. The comparison is letter by letter, so this must
// follow the reader's wording exactly, brackets and accents included.
const QString kFormato = QStringLiteral("X Y Z FACE [ÂNGULO] [visível|produto]");
// The order is that of the face numbers in the expected rounds: amarela is 0, azul 1, verde 2,
// vermelha 3, rosa 4 and cinza 5.
const QString kCores = QStringLiteral("amarela, azul, verde, vermelha, rosa ou cinza");

// The file's rounds, or its message, as one text to compare.
QString Lido(const std::variant<TConjunto, QString>& lido)
{
    // The pointer is null when the variant holds a set. A message goes back untouched, so a good
    // line that is wrongly refused shows the reader's own words in the failed comparison.
    if (const QString* mensagem = std::get_if<QString>(&lido))
        return *mensagem;
    QStringList rodadas;
    for (const TRodada& r : std::get<TConjunto>(lido).rodadas)
        rodadas << QStringLiteral("%1: %2 %3 %4 %5 %6 %7")
                       .arg(r.linha).arg(r.x).arg(r.y).arg(r.z).arg(r.face)
                       .arg(r.angulo ? QString::number(*r.angulo) : QStringLiteral("-"),
                            QString::fromUtf8(NomeDoTipo(r.tipo)));
    // Two rounds come out as "3: …; 6: …", so their number and order are compared too. A set
    // without rounds would give an empty text and match no expected one.
    return rodadas.join(QStringLiteral("; "));
}

// The roles this test runs in a process of its own: reading a set as the user nobody.
int PapelLeSemPrivilegios(const QStringList& argumentos)
{
    // Stops before the file is touched and prints nothing. Reading on as root would succeed on a
    // file that the test has closed, and the permission case would prove nothing.
    if (!PerdeOsPrivilegios())
        return 3;
    // The text goes through "%s" because a path in it may hold a percent sign. It is written as
    // UTF-8, which is how arquivoSemPermissao decodes it. value(0) gives an empty name when the
    // argument is missing, where an index would be out of range.
    std::printf("%s", Lido(LeConjunto(argumentos.value(0), SolidoCubo())).toUtf8().constData());
    return 0;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data twin runs once for
// each row of that table. The names must keep matching: X is fed by X_data.
class TesteConjunto : public QObject {
    Q_OBJECT
public:
    // The main function made by the Qt Test macro calls this before it creates the application
    // object. It has to stay static, public and named initMain to be found.
    static void initMain()
    {
        // A process started for a role does that role's work here, ahead of the tests. The name
        // must be the one arquivoSemPermissao passes to ExecutaPapel.
        ExecutaPapelSePedido({{QStringLiteral("le-sem-privilegios"), PapelLeSemPrivilegios}});
    }

private slots:
    void linhaBoa_data();
    void linhaBoa();
    void linhaRuim_data();
    void linhaRuim();
    void formaDoArquivo_data();
    void formaDoArquivo();
    void arquivoNoDisco();
    void arquivoSemPermissao();
    void exemploDoPacote();
};

// Rows leave out the line number, which linhaBoa adds. Fields the line omits still show in the
// expected text: "1 2 3 cinza" gives face 5, "-" for the angle and "visível" for the kind.
void TesteConjunto::linhaBoa_data()
{
    // A plain literal streamed into a row becomes a QString, so the input is wrapped in QByteArray
    // to keep its raw bytes and match the column's type.
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<QString>("rodada");  // x y z face angle kind, as Lido writes them

    QTest::newRow("a colour alone") << QByteArray("10 20 30 verde") << "10 20 30 2 - visível";
    QTest::newRow("the list's entry") << QByteArray("10 20 30 Face Verde") << "10 20 30 2 - visível";
    QTest::newRow("the entry in capitals") << QByteArray("10 20 30 FACE VERMELHA") << "10 20 30 3 - visível";
    // Accents are ignored on both words of the entry, even where Portuguese has none, and the face
    // is still number 0.
    QTest::newRow("accents added to the entry") << QByteArray("1 2 3 Fáce Amarêla") << "1 2 3 0 - visível";
    QTest::newRow("each face by colour") << QByteArray("1 2 3 cinza") << "1 2 3 5 - visível";
    QTest::newRow("an angle") << QByteArray("1 2 3 azul 30") << "1 2 3 1 30 visível";
    QTest::newRow("a negative angle") << QByteArray("1 2 3 azul -45") << "1 2 3 1 -45 visível";
    QTest::newRow("the kind alone") << QByteArray("1 2 3 rosa produto") << "1 2 3 4 - produto";
    QTest::newRow("angle and kind") << QByteArray("1 2 3 Face Rosa 90 produto") << "1 2 3 4 90 produto";
    // In English the colour comes first. The mixed form "Face Green" belongs to neither list and
    // is refused in linhaRuim_data.
    QTest::newRow("the English entry") << QByteArray("1 2 3 Green Face") << "1 2 3 2 - visível";
    QTest::newRow("the English entry in small letters, angle and kind")
        << QByteArray("1 2 3 red face 45 produto") << "1 2 3 3 45 produto";
    QTest::newRow("the English colour alone") << QByteArray("1 2 3 grey 30") << "1 2 3 5 30 visível";
    QTest::newRow("the default kind by name") << QByteArray("1 2 3 rosa visível") << "1 2 3 4 - visível";
    // The input lacks the accent but the expected text has it, since Lido writes the kind's own
    // name and not the word typed.
    QTest::newRow("the kind without its accent") << QByteArray("1 2 3 rosa 5 visivel") << "1 2 3 4 5 visível";
    QTest::newRow("the kind in capitals") << QByteArray("1 2 3 rosa VISÍVEL") << "1 2 3 4 - visível";
    QTest::newRow("the other kind in mixed case") << QByteArray("1 2 3 rosa Produto") << "1 2 3 4 - produto";
    // Leading zeros do not make a number octal: "+010" is an angle of 10, not 8. "-0" comes back
    // as plain 0.
    QTest::newRow("signs and leading zeros, as the fields read them")
        << QByteArray("+5 -0 007 verde +010") << "5 0 7 2 10 visível";
    // Both ends are tried in the coordinates and the lower one in the angle as well. One step
    // further out on either side is refused in linhaRuim_data.
    QTest::newRow("the ends of the 32-bit range")
        << QByteArray("-2147483648 2147483647 0 azul -2147483648 produto")
        << "-2147483648 2147483647 0 1 -2147483648 produto";
    // The reader does not judge where the observer stands. This row and the next keep a later
    // check of the geometry from turning such rounds away.
    QTest::newRow("inside the cube, on purpose") << QByteArray("0 0 0 rosa") << "0 0 0 4 - visível";
    QTest::newRow("in a face's plane, on purpose") << QByteArray("10 5 5 vermelha produto") << "10 5 5 3 - produto";
    QTest::newRow("a comment after the round") << QByteArray("1 2 3 verde # a face da esquerda")
                                              << "1 2 3 2 - visível";
    // The # ends the round even in the middle of a word, so the face read is "verde" and not
    // "verde#sem".
    QTest::newRow("a comment right after a field") << QByteArray("1 2 3 verde#sem espaço") << "1 2 3 2 - visível";
    QTest::newRow("blanks before and after") << QByteArray("   1 2 3 verde   ") << "1 2 3 2 - visível";
    QTest::newRow("tabs and runs of spaces") << QByteArray("1\t2  \t 3 Face\t\tVerde 30\tproduto")
                                             << "1 2 3 2 30 produto";
    // The literal is split because a hex escape takes in the hex digits that follow it: "\xA02"
    // would be one escape, not the byte A0 and a "2".
    QTest::newRow("a no-break space between fields") << QByteArray("1\xC2\xA0" "2 3 verde") << "1 2 3 2 - visível";
}

void TesteConjunto::linhaBoa()
{
    QFETCH(QByteArray, linha);
    QFETCH(QString, rodada);
    // A comment and a blank line before it: the round is line 3.
    const QByteArray arquivo = "# rodada\n\n" + linha + "\n";
    // For "a colour alone" the whole expected text is "3: 10 20 30 2 - visível". Should comments
    // or blank lines stop counting as lines, the number would differ and the rows would fail.
    QCOMPARE(Lido(LeConjuntoDeBytes(arquivo, kNome, SolidoCubo())), QStringLiteral("3: ") + rodada);
}

// Together the rows fix which complaint wins when a line has several faults. The number of fields
// comes before their content: "verde" alone is told as one field, not as a bad X coordinate.
void TesteConjunto::linhaRuim_data()
{
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<QString>("mensagem");  // what follows "aula.txt, linha 2: "

    QTest::newRow("too few fields") << QByteArray("1 2 3") << "campos de menos (3): uma rodada é " + kFormato;
    QTest::newRow("one field") << QByteArray("verde") << "campos de menos (1): uma rodada é " + kFormato;
    // This line has four fields, enough to pass the count, but "Face" is half of a name. It gets a
    // message of its own instead of being quoted as an unknown face.
    QTest::newRow("'Face' without a colour") << QByteArray("1 2 3 Face")
                                             << "falta a cor depois de \"Face\": uma rodada é " + kFormato;
    QTest::newRow("an unknown colour") << QByteArray("1 2 3 laranja")
                                       << "face desconhecida \"laranja\": escreva o nome da lista (\"Face Verde\") "
                                          "ou só a cor: " + kCores;
    // After "Face" the next word belongs to the name, so the message quotes both. In the row
    // above, without "Face", a single word is quoted.
    QTest::newRow("'Face' and an unknown colour") << QByteArray("1 2 3 Face Laranja 30")
                                                  << "face desconhecida \"Face Laranja\": escreva o nome da lista "
                                                     "(\"Face Verde\") ou só a cor: " + kCores;
    QTest::newRow("'Face' and the English colour, no entry of either list")
        << QByteArray("1 2 3 Face Green") << "face desconhecida \"Face Green\": escreva o nome da lista "
                                             "(\"Face Verde\") ou só a cor: " + kCores;
    // The fourth field is read as the face whatever it looks like, so the message names "4" and
    // not the "verde" after it.
    QTest::newRow("a fourth number where the face goes") << QByteArray("1 2 3 4 verde")
                                                         << "face desconhecida \"4\": escreva o nome da lista "
                                                            "(\"Face Verde\") ou só a cor: " + kCores;
    QTest::newRow("a decimal comma") << QByteArray("1 2,5 3 verde")
                                     << "a coordenada Y \"2,5\" não é um número inteiro";
    QTest::newRow("a decimal point") << QByteArray("1.0 2 3 verde")
                                     << "a coordenada X \"1.0\" não é um número inteiro";
    QTest::newRow("a sign alone") << QByteArray("1 2 - verde") << "a coordenada Z \"-\" não é um número inteiro";
    // The bytes D9 A1 are U+0661, the Arabic-Indic digit one. It counts as a digit in Unicode, yet
    // a coordinate takes the digits 0 to 9 alone.
    QTest::newRow("digits of another script") << QByteArray("\xD9\xA1 2 3 verde")
                                              << QString::fromUtf8("a coordenada X \"\u0661\" não é um número inteiro");
    // The largest value is 2147483647, so this is a well-formed number that does not fit. The
    // message must say so and give the range, not claim that it is no integer.
    QTest::newRow("one past the largest") << QByteArray("2147483648 0 0 verde")
                                          << "a coordenada X \"2147483648\" não cabe num inteiro de 32 bits "
                                             "(de -2147483648 a 2147483647)";
    QTest::newRow("one past the smallest") << QByteArray("0 0 -2147483649 verde")
                                           << "a coordenada Z \"-2147483649\" não cabe num inteiro de 32 bits "
                                              "(de -2147483648 a 2147483647)";
    // Too long even for a 64-bit integer. A reader that parsed into a wider type and then compared
    // would fail to parse this one, and must still call it too large.
    QTest::newRow("far too many digits") << QByteArray("0 99999999999999999999999 0 verde")
                                         << "a coordenada Y \"99999999999999999999999\" não cabe num inteiro de "
                                            "32 bits (de -2147483648 a 2147483647)";
    QTest::newRow("an angle the field cannot hold") << QByteArray("1 2 3 verde 2147483648")
                                                    << "o ângulo \"2147483648\" não cabe no campo Ângulo da Cena "
                                                       "(de -2147483648 a 2147483647)";
    QTest::newRow("an angle below the field's range") << QByteArray("1 2 3 verde -2147483649 produto")
                                                      << "o ângulo \"-2147483649\" não cabe no campo Ângulo da "
                                                         "Cena (de -2147483648 a 2147483647)";
    // One field after the face may be meant as an angle or as a kind, so the message offers both.
    // Where a kind follows, as in "trinta produto" below, the first word is told as a bad angle.
    QTest::newRow("an angle with a fraction") << QByteArray("1 2 3 verde 22.5")
                                              << "\"22.5\" não é um ângulo (um número inteiro) nem um tipo de "
                                                 "pergunta (visível ou produto)";
    QTest::newRow("a misspelt kind") << QByteArray("1 2 3 verde visivle")
                                     << "\"visivle\" não é um ângulo (um número inteiro) nem um tipo de pergunta "
                                        "(visível ou produto)";
    QTest::newRow("a word where the angle goes") << QByteArray("1 2 3 verde trinta produto")
                                                 << "o ângulo \"trinta\" não é um número inteiro";
    QTest::newRow("an unknown kind after the angle") << QByteArray("1 2 3 verde 30 visto")
                                                     << "\"visto\" não é um tipo de pergunta (visível ou produto)";
    // A number after the kind is taken as an angle out of place. Another word there, as in the
    // next row, is told as a leftover field.
    QTest::newRow("the kind before the angle") << QByteArray("1 2 3 verde produto 30")
                                               << "o ângulo vem antes do tipo de pergunta: uma rodada é " + kFormato;
    QTest::newRow("two kinds") << QByteArray("1 2 3 verde visível produto")
                               << "o tipo de pergunta é o último campo, e sobra \"produto\"";
    // "Face Verde" fills one place, then come the angle and the kind, and "extra" is left over.
    // The leftover is told before the other two are judged: in the last row of this table 4 and 5
    // fill the places after "verde", and "6" is named although 5 is no kind.
    QTest::newRow("too many fields") << QByteArray("1 2 3 Face Verde 30 produto extra")
                                     << "campos demais: depois da face vêm no máximo o ângulo e o tipo de "
                                        "pergunta, e sobra \"extra\"";
    // The 100 letters are cut to the first 40 with an ellipsis after them, so a stray long line
    // cannot flood the message.
    QTest::newRow("a long field, cut short") << QByteArray("1 2 3 ") + QByteArray(100, 'x')
                                             << "face desconhecida \"" + QString(40, u'x')
                                                    + "…\": escreva o nome da lista (\"Face Verde\") ou só a cor: "
                                                    + kCores;
    // The literal is split before "de" because d and e are hex digits and would join the escape.
    // One character in the field gives one U+FFFD in the message.
    QTest::newRow("a control character, shown as a mark") << QByteArray("1 2 3 ver\x01" "de")
                                                           << QString::fromUtf8("face desconhecida \"ver\uFFFDde\": "
                                                                                "escreva o nome da lista (\"Face "
                                                                                "Verde\") ou só a cor: ") + kCores;
    // One rule for what a message shows of a field: a code point that does not
    // print (U+0378, unassigned; a soft hyphen, a format) is replaced, and one
    // beyond the basic plane that prints is shown whole.
    QTest::newRow("a field quoted: unassigned and format characters replaced, an emoji shown")
        << QByteArray("1 2 3 a\xCD\xB8" "b\xF0\x9F\x98\x80" "c\xC2\xAD")
        << QString::fromUtf8("face desconhecida \"a\uFFFDb\U0001F600c\uFFFD\": escreva o nome da lista (\"Face "
                             "Verde\") ou só a cor: ") + kCores;
    // Shared by the rows below: whatever way the bytes break UTF-8, the message is the same and
    // quotes none of them.
    const QString naoUtf8 = QStringLiteral("a linha tem bytes que não são texto UTF-8 (outra codificação, como "
                                           "Latin-1?); salve o arquivo como UTF-8");
    // In Latin-1 the byte ED is "í". In UTF-8 it opens a sequence of three bytes, and the "v"
    // after it cannot continue one.
    QTest::newRow("Latin-1") << QByteArray("1 2 3 verde vis\xEDvel") << naoUtf8;
    // The encoding is checked on the whole line, the part after # included, so a comment can make
    // a file unreadable.
    QTest::newRow("Latin-1 in a comment") << QByteArray("1 2 3 verde # f\xE1" "cil") << naoUtf8;
    // C0 AF is a two-byte spelling of "/", which UTF-8 forbids because the character fits in one
    // byte.
    QTest::newRow("an overlong encoding") << QByteArray("1 2 3 verde \xC0\xAF") << naoUtf8;
    // ED A0 80 would decode to U+D800, half of a UTF-16 pair and no character by itself.
    QTest::newRow("a surrogate") << QByteArray("1 2 3 verde \xED\xA0\x80") << naoUtf8;
    // These bytes would decode to U+110000, the first value past the end of Unicode.
    QTest::newRow("beyond U+10FFFF") << QByteArray("1 2 3 verde \xF4\x90\x80\x80") << naoUtf8;
    // E2 opens a three-byte character and one byte is missing. The line break that follows must
    // not be swallowed as the third.
    QTest::newRow("cut at the end of the line") << QByteArray("1 2 3 verde \xE2\x82") << naoUtf8;
    // This is also a line of one field, so the row shows that the encoding is judged before the
    // fields are counted.
    QTest::newRow("a lone continuation byte") << QByteArray("\x80") << naoUtf8;
    // CR alone ends no line: the next round runs on in the same line.
    QTest::newRow("CR alone between rounds") << QByteArray("1 2 3 verde\r4 5 6 azul")
                                             << "campos demais: depois da face vêm no máximo o ângulo e o tipo de "
                                                "pergunta, e sobra \"6\"";
}

void TesteConjunto::linhaRuim()
{
    QFETCH(QByteArray, linha);
    QFETCH(QString, mensagem);
    // A good round before it and after it: nothing of the file is taken.
    const QByteArray arquivo = "1 2 3 verde\n" + linha + "\n4 5 6 azul\n";
    QCOMPARE(Lido(LeConjuntoDeBytes(arquivo, kNome, SolidoCubo())), QStringLiteral("aula.txt, linha 2: ") + mensagem);
}

// Here the expected text is complete, prefix included, because a fault of the whole file is told
// without a line number: "aula.txt: …" against "aula.txt, linha 1: …".
void TesteConjunto::formaDoArquivo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lido");

    QTest::newRow("rounds among comments and blank lines")
        << QByteArray("# exercícios\n\n1 2 3 verde\n   \n# mais\n4 5 6 Face Azul 10 produto\n")
        << "3: 1 2 3 2 - visível; 6: 4 5 6 1 10 produto";
    QTest::newRow("no line break at the end") << QByteArray("1 2 3 verde\n4 5 6 azul")
                                              << "1: 1 2 3 2 - visível; 2: 4 5 6 1 - visível";
    QTest::newRow("CR LF line ends") << QByteArray("# a\r\n\r\n1 2 3 verde produto\r\n4 5 6 azul 30\r\n")
                                     << "3: 1 2 3 2 - produto; 4: 4 5 6 1 30 visível";
    QTest::newRow("a UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF" "1 2 3 verde\n") << "1: 1 2 3 2 - visível";
    QTest::newRow("a byte order mark, then a comment") << QByteArray("\xEF\xBB\xBF# BOM\n1 2 3 verde\n")
                                                       << "2: 1 2 3 2 - visível";
    // One mark is dropped at the start of a later line as well, so the second round reads as if
    // the mark were not there.
    QTest::newRow("a byte order mark opening a later line, as in files joined")
        << QByteArray("1 2 3 verde\n\xEF\xBB\xBF" "4 5 6 azul\n") << "1: 1 2 3 2 - visível; 2: 4 5 6 1 - visível";
    // One mark is dropped and the second stays in the first field, where the message shows it as
    // U+FFFD in front of the 4.
    QTest::newRow("a second byte order mark is no blank")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "4 5 6 azul\n")
        << QString::fromUtf8("aula.txt, linha 1: a coordenada X \"\uFFFD4\" não é um número inteiro");
    QTest::newRow("a byte order mark inside a line is no blank")
        << QByteArray("4 5 6\xEF\xBB\xBF azul\n")
        << QString::fromUtf8("aula.txt, linha 1: a coordenada Z \"6\uFFFD\" não é um número inteiro");
    // The length is given because the bytes hold zeros, at which a plain literal would be cut. The
    // split before "2" keeps "\0" from reading on as an octal escape. FF FE is not valid UTF-8
    // either, so the check for UTF-16 has to come first.
    QTest::newRow("UTF-16, little end first") << QByteArray("\xFF\xFE" "1\0 \0" "2\0", 8)
                                              << "aula.txt, linha 1: o arquivo está em UTF-16; salve-o como texto "
                                                 "UTF-8";
    QTest::newRow("UTF-16, big end first") << QByteArray("\xFE\xFF\0" "1", 4)
                                           << "aula.txt, linha 1: o arquivo está em UTF-16; salve-o como texto UTF-8";
    QTest::newRow("an empty file") << QByteArray() << "aula.txt: o arquivo está vazio: nenhuma rodada";
    QTest::newRow("comments and blank lines only")
        << QByteArray("# só comentários\n\n   \n\t# e mais\n")
        << "aula.txt: nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #";
    // Three bytes long, so the file is not told as empty: it gets the message for a file without
    // rounds.
    QTest::newRow("a byte order mark alone")
        << QByteArray("\xEF\xBB\xBF") << "aula.txt: nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #";
    QTest::newRow("the first bad line is named, not a later one")
        << QByteArray("1 2 3 verde\n1 2 3 laranja\n1 2 3\n")
        << "aula.txt, linha 2: face desconhecida \"laranja\": escreva o nome da lista (\"Face Verde\") ou só a cor: "
               + kCores;
    QTest::newRow("a bad line after many good ones") << QByteArray("1 2 3 verde\n").repeated(999) + "1 2 3 4 5 6 7\n"
                                                     << "aula.txt, linha 1000: face desconhecida \"4\": escreva o "
                                                        "nome da lista (\"Face Verde\") ou só a cor: " + kCores;
    // 1 MiB is the limit: a file of exactly that size is read, one byte more is not.
    QByteArray mebibyte = "1 2 3 verde\n" + QByteArray(kTamanhoMaximoConjunto - 12 - 1, '#') + "\n";
    // The round takes 12 bytes with its line break, the run of # takes 1048563 and the last break
    // 1, which makes 1048576. The long second line is a comment, so one round is read.
    QTest::newRow("exactly 1 MiB") << mebibyte << "1: 1 2 3 2 - visível";
    QTest::newRow("1 MiB and a byte") << mebibyte + "\n"
                                      << "aula.txt: o arquivo tem 1048577 bytes, mais que o limite de um conjunto "
                                         "de exercícios, 1 MiB (1048576 bytes)";
}

void TesteConjunto::formaDoArquivo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lido);
    QCOMPARE(Lido(LeConjuntoDeBytes(bytes, kNome, SolidoCubo())), lido);
}

void TesteConjunto::arquivoNoDisco()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString bom = pasta.filePath(QStringLiteral("bom.txt"));
    {
        // The block closes the file before it is read back; until then the bytes may still sit in
        // the QFile's buffer.
        QFile f(bom);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# aula 3\n1 2 3 verde 30 produto\n\n-40 0 0 Face Vermelha\n");
    }
    const auto lido = LeConjunto(bom, SolidoCubo());
    // Checked first, since std::get on the next line throws when the variant holds a message.
    QVERIFY(std::holds_alternative<TConjunto>(lido));
    QCOMPARE(std::get<TConjunto>(lido).arquivo, bom);
    QCOMPARE(Lido(lido), QStringLiteral("2: 1 2 3 2 30 produto; 4: -40 0 0 3 - visível"));

    // Every message names the file as it was given.
    const QString falta = pasta.filePath(QStringLiteral("não há.txt"));
    QCOMPARE(Lido(LeConjunto(falta, SolidoCubo())), falta + QStringLiteral(": o arquivo não existe"));
    QCOMPARE(Lido(LeConjunto(pasta.path(), SolidoCubo())), pasta.path() + QStringLiteral(": é uma pasta, não um arquivo de exercícios"));
    // The path goes through a regular file as if it were a folder. That is told apart from a file
    // that does not exist.
    QCOMPARE(Lido(LeConjunto(bom + QStringLiteral("/x"), SolidoCubo())),
             bom + QStringLiteral("/x: o arquivo não pode ser lido: uma parte do caminho não é uma pasta"));
    // Without a name there is nothing to put in front, so the message stands alone.
    QCOMPARE(Lido(LeConjunto(QString(), SolidoCubo())), QStringLiteral("nenhum arquivo de exercícios foi indicado"));
    // A name that looks like the message's own placeholders is named as it is.
    QCOMPARE(Lido(LeConjuntoDeBytes("1 2 3\n", QStringLiteral("turma %2 %1.txt"), SolidoCubo())),
             QStringLiteral("turma %2 %1.txt, linha 1: campos de menos (3): uma rodada é ") + kFormato);

    // Too big is told from the size alone, before anything is read: a sparse
    // file of 3 MiB costs nothing.
    const QString grande = pasta.filePath(QStringLiteral("grande.txt"));
    {
        // resize sets the length without writing data: three times 1048576 is the 3145728 that the
        // message must give.
        QFile f(grande);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(3 * kTamanhoMaximoConjunto));
    }
    QCOMPARE(Lido(LeConjunto(grande, SolidoCubo())),
             grande + QStringLiteral(": o arquivo tem 3145728 bytes, mais que o limite de um conjunto de exercícios, "
                                     "1 MiB (1048576 bytes)"));
    // A device that never ends has no size to tell: reading stops past the limit.
    QCOMPARE(Lido(LeConjunto(QStringLiteral("/dev/zero"), SolidoCubo())),
             QStringLiteral("/dev/zero: o arquivo passa de 1048576 bytes, mais que o limite de um conjunto de "
                            "exercícios, 1 MiB (1048576 bytes)"));
    // Ends at the first read, so it gets the message for an empty file, where /dev/zero above runs
    // into the limit.
    QCOMPARE(Lido(LeConjunto(QStringLiteral("/dev/null"), SolidoCubo())), QStringLiteral("/dev/null: o arquivo está vazio: nenhuma rodada"));
}

void TesteConjunto::arquivoSemPermissao()
{
    // Run as the user nobody when the tests run as root, who may read anything.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // QTemporaryDir makes a folder for its owner alone. The execute bits let another user pass
    // through to the file; without them both reads below would fail at the folder and the second
    // could not succeed.
    QVERIFY(QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const QString fechado = pasta.filePath(QStringLiteral("fechado.txt"));
    {
        QFile f(fechado);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1 2 3 verde\n");
    }
    // Read permission is taken from the owner too, so the case also holds when the tests run as an
    // ordinary user, who owns the file.
    QVERIFY(QFile::setPermissions(fechado, QFileDevice::WriteOwner));
    QCOMPARE(QString::fromUtf8(ExecutaPapel(QStringLiteral("le-sem-privilegios"), {fechado})),
             fechado + QStringLiteral(": o arquivo não pode ser lido: sem permissão"));
    // The same file, readable, reads in the same role: the role itself works.
    QVERIFY(QFile::setPermissions(fechado, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // Two read bits were given back above: the owner's serves an ordinary user, the one for others
    // serves nobody.
    QCOMPARE(QString::fromUtf8(ExecutaPapel(QStringLiteral("le-sem-privilegios"), {fechado})),
             QStringLiteral("1: 1 2 3 2 - visível"));
}

void TesteConjunto::exemploDoPacote()
{
    // The example installed with the package: a set that reads, with both
    // kinds, some angles, and an observer in a face's plane.
    const auto lido = LeConjunto(QStringLiteral(EXEMPLO), SolidoCubo());
    // If the example does not read, Lido gives the reader's message, with the line at fault, as
    // the text of the failure.
    QVERIFY2(std::holds_alternative<TConjunto>(lido), qPrintable(Lido(lido)));
    const std::vector<TRodada>& rodadas = std::get<TConjunto>(lido).rodadas;
    // Bounds on the length of the example: adding or removing rounds in that file beyond 8 to 14
    // fails here.
    QVERIFY(rodadas.size() >= 8 && rodadas.size() <= 14);
    int produtos = 0, angulos = 0, noPlano = 0;
    for (const TRodada& r : rodadas) {
        produtos += r.tipo == TTipoPergunta::Produto;
        angulos += r.angulo.has_value();
        // The product is exactly 0 when the observer lies in the plane of the round's face, so
        // this counts the borderline rounds.
        noPlano += RespostaCerta(SolidoCubo(), r).produto == 0;
    }
    // The strict upper bound is what asks for a second kind: with 10 rounds, 1 to 9 of them may be
    // product questions.
    QVERIFY(produtos > 0 && produtos < int(rodadas.size()));
    QVERIFY(angulos > 0);
    QVERIFY(noPlano > 0);
}

// Creates a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TesteConjunto)
#include "tst_conjunto.moc"
