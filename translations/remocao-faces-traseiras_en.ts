<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CampoInteiro</name>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of this language&apos;s numbers, one character: the number fields let it be typed (and then read the text as 0).</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>ConjuntoExercicios</name>
    <message>
        <source>X Y Z FACE [ÂNGULO] [visível|produto]</source>
        <translation>X Y Z FACE [ANGLE] [visível|produto]</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>campos de menos (%1): uma rodada é %2</source>
        <translation>too few fields (%1): a round is %2</translation>
    </message>
    <message>
        <source>a coordenada %1 %2 não cabe num inteiro de 32 bits (%3)</source>
        <translation>the coordinate %1 %2 does not fit in a 32-bit integer (%3)</translation>
    </message>
    <message>
        <source>a coordenada %1 %2 não é um número inteiro</source>
        <translation>the coordinate %1 %2 is not a whole number</translation>
    </message>
    <message>
        <source>falta a cor depois de %1: uma rodada é %2</source>
        <translation>the colour is missing after %1: a round is %2</translation>
    </message>
    <message>
        <source>face desconhecida %1: escreva o nome da lista (&quot;%2&quot;) ou só a cor: %3</source>
        <translation>unknown face %1: write its name in the list (&quot;%2&quot;) or only its colour: %3</translation>
    </message>
    <message>
        <source>campos demais: depois da face vêm no máximo o ângulo e o tipo de pergunta, e sobra %1</source>
        <translation>too many fields: after the face come at most the angle and the kind of question, and %1 is left over</translation>
    </message>
    <message>
        <source>%1 não é um ângulo (um número inteiro) nem um tipo de pergunta (visível ou produto)</source>
        <translation>%1 is neither an angle (a whole number) nor a kind of question (visível or produto)</translation>
    </message>
    <message>
        <source>o ângulo %1 não é um número inteiro</source>
        <translation>the angle %1 is not a whole number</translation>
    </message>
    <message>
        <source>o ângulo %1 não cabe no campo Ângulo da Cena (%2)</source>
        <translation>the angle %1 does not fit in the Scene Angle field (%2)</translation>
    </message>
    <message>
        <source>%1 não é um tipo de pergunta (visível ou produto)</source>
        <translation>%1 is not a kind of question (visível or produto)</translation>
    </message>
    <message>
        <source>o ângulo vem antes do tipo de pergunta: uma rodada é %1</source>
        <translation>the angle comes before the kind of question: a round is %1</translation>
    </message>
    <message>
        <source>o tipo de pergunta é o último campo, e sobra %1</source>
        <translation>the kind of question is the last field, and %1 is left over</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>tem %1 bytes</source>
        <translation>has %1 bytes</translation>
    </message>
    <message>
        <source>passa de %1 bytes</source>
        <translation>is over %1 bytes</translation>
    </message>
    <message>
        <source>o arquivo %1, mais que o limite de um conjunto de exercícios, 1 MiB (%2 bytes)</source>
        <translation>the file %1, more than the limit of an exercise set, 1 MiB (%2 bytes)</translation>
    </message>
    <message>
        <source>o arquivo está em UTF-16; salve-o como texto UTF-8</source>
        <translation>the file is in UTF-16; save it as UTF-8 text</translation>
    </message>
    <message>
        <source>a linha tem bytes que não são texto UTF-8 (outra codificação, como Latin-1?); salve o arquivo como UTF-8</source>
        <translation>the line has bytes that are not UTF-8 text (another encoding, such as Latin-1?); save the file as UTF-8</translation>
    </message>
    <message>
        <source>o arquivo está vazio: nenhuma rodada</source>
        <translation>the file is empty: no rounds</translation>
    </message>
    <message>
        <source>nenhum arquivo de exercícios foi indicado</source>
        <translation>no exercise file was given</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>o arquivo não pode ser lido: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo de exercícios</source>
        <translation>it is a folder, not an exercise file</translation>
    </message>
    <message>
        <source>nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #</source>
        <translation>no rounds: the file has only blank lines and text after #</translation>
    </message>
</context>
<context>
    <name>ErroDoSistema</name>
    <message>
        <source>o arquivo ou a pasta dele não existe</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>sem permissão</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>a cota de disco acabou</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>o arquivo chegou ao maior tamanho permitido</source>
        <translation>the file has reached the largest size allowed</translation>
    </message>
    <message>
        <source>o disco só permite leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>o caminho tem ligações simbólicas em ciclo</source>
        <translation>the path has symbolic links in a loop</translation>
    </message>
    <message>
        <source>o caminho é longo demais</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>erro do sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EstadoInicial</name>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Põe o observador em X, Y, Z (números inteiros), como digitados nos campos.</source>
        <translation>Places the observer at X, Y, Z (whole numbers), as typed in the fields.</translation>
    </message>
    <message>
        <source>Escolhe a face a analisar, pelo nome da lista ou só pela cor (%1).</source>
        <translation>Chooses the face to analyse, by its name in the list or by its colour alone (%1).</translation>
    </message>
    <message>
        <source>Põe o Ângulo da Cena, em graus inteiros.</source>
        <translation>Sets the Scene Angle, in whole degrees.</translation>
    </message>
    <message>
        <source>valor inválido para --%1: &quot;%2&quot;: %3</source>
        <translation>invalid value for --%1: &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>está vazio</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>são três números inteiros separados por vírgulas, X,Y,Z</source>
        <translation>it takes three whole numbers separated by commas, X,Y,Z</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número inteiro de 32 bits</source>
        <translation>&quot;%1&quot; is not a 32-bit whole number</translation>
    </message>
    <message>
        <source>nenhuma face tem esse nome; as faces são %1</source>
        <translation>no face has that name; the faces are %1</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>GRAUS</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>Começa o modo de exercício: --exercicio sozinho, com rodadas aleatórias; --exercicio=ARQUIVO, com o conjunto de exercícios do professor.</source>
        <translation>Starts the exercise mode: --exercicio alone, with random rounds; --exercicio=FILE, with the teacher&apos;s exercise set.</translation>
    </message>
    <message>
        <source>Acrescenta cada resposta do modo de exercício a este arquivo CSV.</source>
        <translation>Appends each answer of the exercise mode to this CSV file.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
</context>
<context>
    <name>FacesCubo</name>
    <message>
        <source>Face Amarela</source>
        <translation>Yellow Face</translation>
    </message>
    <message>
        <source>Face Azul</source>
        <translation>Blue Face</translation>
    </message>
    <message>
        <source>Face Verde</source>
        <translation>Green Face</translation>
    </message>
    <message>
        <source>Face Vermelha</source>
        <translation>Red Face</translation>
    </message>
    <message>
        <source>Face Rosa</source>
        <translation>Pink Face</translation>
    </message>
    <message>
        <source>Face Cinza</source>
        <translation>Grey Face</translation>
    </message>
</context>
<context>
    <name>FormRemocao</name>
    <message>
        <source>Remoção de Faces Traseiras</source>
        <translation>Back-Face Removal</translation>
    </message>
    <message>
        <source>Conteúdo da janela</source>
        <translation>Window contents</translation>
    </message>
    <message>
        <source>Visão da Cena:</source>
        <translation>Scene View:</translation>
    </message>
    <message>
        <source>Visão do Observador:</source>
        <translation>Observer&apos;s View:</translation>
    </message>
    <message>
        <source>Visão da Cena</source>
        <translation>Scene View</translation>
    </message>
    <message>
        <source>Arraste para os lados para girar a cena.
O Ângulo da Cena acompanha; pelo teclado, use esse campo.</source>
        <translation>Drag sideways to turn the scene.
The Scene Angle follows; from the keyboard, use that field.</translation>
    </message>
    <message>
        <source>Visão do Observador</source>
        <translation>Observer&apos;s View</translation>
    </message>
    <message>
        <source>Arraste para levar o observador em volta do cubo;
gire a roda do mouse para aproximá-lo ou afastá-lo.
X, Y e Z acompanham; pelo teclado, use esses campos.</source>
        <translation>Drag to walk the observer around the cube;
turn the mouse wheel to bring it nearer or further.
X, Y and Z follow; from the keyboard, use those fields.</translation>
    </message>
    <message>
        <source>Posição do Observador:</source>
        <translation>Observer&apos;s Position:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Posição do Observador: X</source>
        <translation>Observer&apos;s Position: X</translation>
    </message>
    <message>
        <source>Posição do Observador: Z</source>
        <translation>Observer&apos;s Position: Z</translation>
    </message>
    <message>
        <source>Posição do Observador: Y</source>
        <translation>Observer&apos;s Position: Y</translation>
    </message>
    <message>
        <source>Analisar:</source>
        <translation>Analyse:</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Ângulo da Cena:</source>
        <translation>Scene Angle:</translation>
    </message>
    <message>
        <source>Ângulo da Cena</source>
        <translation>Scene Angle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Resultado da análise</source>
        <translation>Result of the analysis</translation>
    </message>
    <message>
        <source>Nenhuma face analisada ainda.
Escolha uma face ou mude o observador para ver
a normal da face, a visada e o produto escalar.</source>
        <translation>No face analysed yet.
Choose a face or move the observer to see
the face&apos;s normal, the line of sight and the dot product.</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Link recusado: valor inválido para %1: &quot;%2&quot;: %3. A página abriu no estado inicial.</source>
        <translation>Link refused: invalid value for %1: &quot;%2&quot;: %3. The page opened in its start state.</translation>
    </message>
    <message>
        <source>%1: o cubo visto da câmera fixa, girado em %2°, com o triângulo de visada da %3.</source>
        <translation>%1: the cube from the fixed camera, turned by %2°, with the sight triangle of %3.</translation>
    </message>
    <message>
        <source>A remoção mostra %1 das %2 faces; as outras, só em contorno.</source>
        <translation>The removal shows %1 of the %2 faces; the others only as outlines.</translation>
    </message>
    <message>
        <source>%1: o cubo visto do observador em (%2, %3, %4), que olha para o centro do cubo, com o triângulo de visada da %5.</source>
        <translation>%1: the cube seen by the observer at (%2, %3, %4), looking at the cube&apos;s centre, with the sight triangle of %5.</translation>
    </message>
    <message>
        <source>Com a remoção, só %1 das %2 faces são desenhadas.</source>
        <translation>With the removal, only %1 of the %2 faces are drawn.</translation>
    </message>
    <message>
        <source>um conjunto de exercícios no link só é lido quando a página vem de um servidor (http ou https); aberta do disco, escolha o arquivo em Abrir um conjunto…</source>
        <translation>a set of exercises in the link is read only when the page comes from a server (http or https); opened from the disk, choose the file with Open a set…</translation>
    </message>
    <message>
        <source>um conjunto de exercícios no link vem do mesmo servidor que a página, por um endereço relativo</source>
        <translation>a set of exercises in the link comes from the same server as the page, by a relative address</translation>
    </message>
</context>
<context>
    <name>RegistroRespostas</name>
    <message>
        <source>nenhum arquivo de registro de respostas foi indicado</source>
        <translation>no results file was given</translation>
    </message>
    <message>
        <source>%1: o registro de respostas não pode ser aberto para escrita: %2</source>
        <translation>%1: the results file cannot be opened for writing: %2</translation>
    </message>
    <message>
        <source>%1: o arquivo já existe e não é um registro de respostas (a primeira linha não é o cabeçalho do registro); escolha outro arquivo</source>
        <translation>%1: the file already exists and is not a results file (its first line is not the results file&apos;s header); choose another file</translation>
    </message>
    <message>
        <source>nenhum registro de respostas está aberto: a resposta não foi gravada</source>
        <translation>no results file is open: the answer was not written</translation>
    </message>
    <message>
        <source>%1: a resposta não foi gravada: a rodada não tem uma face da lista</source>
        <translation>%1: the answer was not written: the round has no face of the list</translation>
    </message>
    <message>
        <source>%1: a resposta não pôde ser gravada no registro: %2</source>
        <translation>%1: the answer could not be written to the results file: %2</translation>
    </message>
</context>
<context>
    <name>TFormRemocao</name>
    <message>
        <source>A face é visível!</source>
        <translation>The face is visible!</translation>
    </message>
    <message>
        <source>A face é invisível!</source>
        <translation>The face is invisible!</translation>
    </message>
    <message>
        <source>Normal da face: %1
Visada (da face ao observador): %2
Produto escalar: %3 = %4 %5 0</source>
        <translation>Face&apos;s normal: %1
Line of sight (from the face to the observer): %2
Dot product: %3 = %4 %5 0</translation>
    </message>
    <message>
        <source>Todas as faces, do observador em (%1, %2, %3):</source>
        <translation>All the faces, from the observer at (%1, %2, %3):</translation>
    </message>
    <message>
        <source>%1: %2 %3 0, %4</source>
        <translation>%1: %2 %3 0, %4</translation>
    </message>
    <message>
        <source>visível</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>invisível</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>%1 (escolhida)</source>
        <translation>%1 (chosen)</translation>
    </message>
    <message>
        <source>Visíveis: %1 de %2.</source>
        <translation>Visible: %1 of %2.</translation>
    </message>
    <message>
        <source>Mostrar a remoção</source>
        <translation>Show the removal</translation>
    </message>
    <message>
        <source>Copiar estado</source>
        <translation>Copy state</translation>
    </message>
    <message>
        <source>Faces desenhadas para o observador: %1 de %2.</source>
        <translation>Faces drawn for the observer: %1 of %2.</translation>
    </message>
    <message>
        <source>A remoção aparece com a resposta.</source>
        <translation>The removal shows with the answer.</translation>
    </message>
    <message>
        <source>A remoção conta o cubo como ele está desenhado, girado em %1°;
o veredito da barra de status toma o cubo sem giro.</source>
        <translation>The removal takes the cube as it is drawn, turned by %1°;
the status bar&apos;s verdict takes the cube unturned.</translation>
    </message>
</context>
<context>
    <name>TModoExercicio</name>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Exercício…</source>
        <translation>Exercise…</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Visível (V)</source>
        <translation>Visible (V)</translation>
    </message>
    <message>
        <source>Invisível (I)</source>
        <translation>Invisible (I)</translation>
    </message>
    <message>
        <source>Resposta: N·V</source>
        <translation>Answer: N·V</translation>
    </message>
    <message>
        <source>Responder</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>O que o observador vê aparece
depois da sua resposta.</source>
        <translation>What the observer sees shows
after your answer.</translation>
    </message>
    <message>
        <source>Visão do Observador, coberta até a resposta</source>
        <translation>Observer&apos;s View, covered until the answer</translation>
    </message>
    <message>
        <source>Em cada rodada o programa põe o observador e escolhe a face; você diz se a face é visível (ou quanto vale N·V) antes de ver.</source>
        <translation>In each round the program places the observer and chooses the face; you say whether the face is visible (or what N·V is) before you see it.</translation>
    </message>
    <message>
        <source>Rodadas aleatórias</source>
        <translation>Random rounds</translation>
    </message>
    <message>
        <source>Abrir um conjunto…</source>
        <translation>Open a set…</translation>
    </message>
    <message>
        <source>Abrir um conjunto de exercícios</source>
        <translation>Open an exercise set</translation>
    </message>
    <message>
        <source>Conjuntos de exercícios (*.txt);;Todos os arquivos (*)</source>
        <translation>Exercise sets (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Conjunto de exercícios recusado</source>
        <translation>Exercise set refused</translation>
    </message>
    <message>
        <source>Sair do exercício</source>
        <translation>Leave the exercise</translation>
    </message>
    <message>
        <source>Registro das respostas</source>
        <translation>Results file</translation>
    </message>
    <message>
        <source>Rodada %1 de %2: do observador em %3, a %4 é visível?</source>
        <translation>Round %1 of %2: from the observer at %3, is the %4 visible?</translation>
    </message>
    <message>
        <source>Rodada %1 de %2: do observador em %3, quanto vale N·V da %4?</source>
        <translation>Round %1 of %2: from the observer at %3, what is N·V of the %4?</translation>
    </message>
    <message>
        <source>Responda primeiro: a normal, a visada e o produto escalar
aparecem com a resposta.</source>
        <translation>Answer first: the normal, the line of sight and the dot product
show with the answer.</translation>
    </message>
    <message>
        <source>Visível (V) ou invisível (I)?</source>
        <translation>Visible (V) or invisible (I)?</translation>
    </message>
    <message>
        <source>Digite N·V e tecle Enter.</source>
        <translation>Type N·V and press Enter.</translation>
    </message>
    <message>
        <source>N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.</source>
        <translation>N·V is a whole number: type its digits, with the sign if it is negative.</translation>
    </message>
    <message>
        <source>N·V = %1 = %2</source>
        <translation>N·V = %1 = %2</translation>
    </message>
    <message>
        <source>a face é visível</source>
        <translation>the face is visible</translation>
    </message>
    <message>
        <source>a face é invisível</source>
        <translation>the face is invisible</translation>
    </message>
    <message>
        <source>Certo! %1 %2: %3.</source>
        <translation>Right! %1 %2: %3.</translation>
    </message>
    <message>
        <source>Errado: %1, pois %2 %3.</source>
        <translation>Wrong: %1, since %2 %3.</translation>
    </message>
    <message>
        <source>Certo! %1.</source>
        <translation>Right! %1.</translation>
    </message>
    <message>
        <source>Errado: %1, não %2.</source>
        <translation>Wrong: %1, not %2.</translation>
    </message>
    <message>
        <source>As próximas respostas deste exercício não serão registradas.</source>
        <translation>This exercise&apos;s next answers will not be written down.</translation>
    </message>
    <message>
        <source>Fim: %1 de %2 certas.</source>
        <translation>End: %1 of %2 right.</translation>
    </message>
    <message>
        <source>Nenhuma errada!</source>
        <translation>None wrong!</translation>
    </message>
    <message>
        <source>Errada: a rodada %1.</source>
        <translation>Wrong: round %1.</translation>
    </message>
    <message>
        <source>Erradas: as rodadas %1.</source>
        <translation>Wrong: rounds %1.</translation>
    </message>
    <message>
        <source>N começa outro conjunto aleatório; Esc volta à janela.</source>
        <translation>N starts another random set; Esc goes back to the window.</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Fim do conjunto</source>
        <translation>End of the set</translation>
    </message>
    <message>
        <source>Rodada %1 de %2</source>
        <translation>Round %1 of %2</translation>
    </message>
    <message>
        <source>%1 de %2 certas</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>Outro conjunto (N)</source>
        <translation>Another set (N)</translation>
    </message>
    <message>
        <source>Resumo (N)</source>
        <translation>Summary (N)</translation>
    </message>
    <message>
        <source>Próxima (N)</source>
        <translation>Next (N)</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>A %2 é visível de %1?</source>
        <translation>Is the %2 visible from %1?</translation>
    </message>
    <message>
        <source>Quanto vale N·V da %2 vista de %1?</source>
        <translation>What is N·V of the %2 from %1?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Mostra a versão e termina.</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>e nenhuma foi encontrada (DISPLAY não está definida)</source>
        <translation>and none was found (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>e não foi possível abrir a tela %1</source>
        <translation>and the display %1 could not be opened</translation>
    </message>
    <message>
        <source>%1: é preciso uma tela gráfica para abrir a janela, %2.</source>
        <translation>%1: a graphical display is needed to open the window, %2.</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>%1: %2 (--help mostra as opções).</source>
        <translation>%1: %2 (--help lists the options).</translation>
    </message>
    <message>
        <source>falta o valor de %1</source>
        <translation>missing value for %1</translation>
    </message>
    <message>
        <source>Ensina a remoção de faces traseiras: um cubo de seis cores visto de uma câmera fixa
e de um observador que você põe em X, Y e Z, sempre olhando para o centro do cubo.
Para a face escolhida, o produto escalar da normal com a visada, da face até o
observador, diz se o observador vê a face.

Para começar uma aula num estado dado, por exemplo:
  remocao-faces-traseiras --observador=-30,15,25 --face=verde --angulo=30
&quot;Copiar estado&quot; (Ctrl+Shift+C, e no menu das vistas) copia a linha de comando
do que a janela mostra.

No modo de exercício (Ctrl+E) o aluno prevê cada veredito antes de vê-lo:
  remocao-faces-traseiras --exercicio=conjunto.txt --registro=respostas.csv

Aceita também as opções do Qt, como -platform, -style e -reverse.

Estado de saída: 0 quando a janela é fechada, e depois de --help e --version;
1 sem uma tela gráfica; 2 com uma opção ou um argumento desconhecido, ou um
valor inválido.</source>
        <translation>Teaches back-face removal: a cube of six colours seen from a fixed camera
and from an observer you place at X, Y and Z, always looking at the cube&apos;s centre.
For the chosen face, the dot product of the normal with the line of sight, from
the face to the observer, says whether the observer sees the face.

To start a lesson in a given state, for example:
  remocao-faces-traseiras --observador=-30,15,25 --face=green --angulo=30
&quot;Copy state&quot; (Ctrl+Shift+C, and in the views&apos; menu) copies the command line
of what the window shows.

In the exercise mode (Ctrl+E) the student predicts each verdict before seeing it:
  remocao-faces-traseiras --exercicio=set.txt --registro=answers.csv

Also takes Qt&apos;s options, such as -platform, -style and -reverse.

Exit status: 0 when the window is closed, and after --help and --version;
1 without a graphical display; 2 with an unknown option or argument, or an
invalid value.</translation>
    </message>
</context>
</TS>
