<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Sem endereço: o link abre uma nova mensagem sem destinatário.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>O endereço contém um espaço: o link entrega “%1” do jeito que está ao programa de e-mail, e nenhum endereço tem espaços.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Um endereço de e-mail: o link abre uma nova mensagem para ele.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Uma página web: o link a abre no navegador.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Parece uma página web, mas sem https:// à frente o link entrega “%1” ao programa de e-mail. Clique na marca para escrevê-la como https://%2.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Nem um endereço de e-mail nem uma página web: o link entrega “%1” ao programa de e-mail.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>Nenhum nome de manuscrito foi atribuído.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Número de botões na instrução case de SetButtons() (%1) fora do intervalo.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Seletor inválido na instrução case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>&amp;Cor do texto...</translation>
    </message>
    <message>
        <source>AaBbYyZz 123</source>
        <translation>AaBbYyZz 123</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <source>A web address</source>
        <translation>Um endereço da web</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Um caminho completo: os leitores não o terão</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>Não encontrado: esse arquivo não existe</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Encontrado ao lado do programa</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Encontrado na pasta atual (%1), não ao lado do programa</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Encontrado aqui, mas o arquivo se chama %1: leitores no Linux não o encontrarão</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Encontrado só com outras maiúsculas e minúsculas: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>Não encontrado ao lado do programa</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Uma pasta, não um documento</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>O manuscrito %1 está indicado por um caminho completo, %2, que os leitores não têm. Copie o documento para a pasta do livro (%3) e escolha-o lá.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>O manuscrito %1, %2, está fora da pasta do livro. Copie-o para a pasta (%3) e escolha-o lá.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>Não há arquivo de configurações para empacotar: %1. Aplique as configurações primeiro.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>A pasta do livro %1 não contém nem %2 nem %3: os leitores não teriam nada para iniciar.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>O zip não pode ir para a própria pasta do livro (%1): ele empacotaria a si mesmo. Escolha um lugar fora dela, como a pasta que contém o livro.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>Não foi possível gravar o zip %1; nada ficou para trás.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>uso: %1 %2 ARQUIVO.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>O programa não consegue saber em que pasta está.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Estes manuscritos não estão na pasta do livro %1:
%2
Traga-os para dentro, ou esvazie os seus campos no editor de configurações, e empacote de novo.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>O nome é longo demais para um zip: %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>Não foi possível iniciar a compressão.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 cresceu enquanto era empacotado.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Empacotar para leitores</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Arquivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Empacotando %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Estes manuscritos não estão na pasta do livro:

%1

Empacotar sem eles?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>&amp;Empacotar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>O livro está empacotado para os leitores:

%1 (%2)

Entregue este único arquivo. Os leitores o extraem e iniciam o programa na pasta que ele contém.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Mostrar o zip</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1: leia-me primeiro</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Extraia primeiro o arquivo zip inteiro (no Windows: clique nele com o botão direito, “Extrair Tudo…”). Não inicie o programa de dentro do visualizador do zip: iniciado dali, ele não encontra nem as suas definições nem os documentos.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>Na pasta extraída, inicie</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>Na pasta extraída “%1”, inicie</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>no Windows: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>no Linux: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Precisa de um ambiente de trabalho X11 com %1, que todos têm. Se não arrancar, inicie-o num terminal: indica o que falta.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>Em um Mac, um tablet ou um telefone, abra %1 em um navegador web.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>os botões do programa (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>a página para leitores (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>O texto é bem legível nos botões do programa (%1:1) e na página para leitores (%2:1).</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Difícil de ler, abaixo de %1:1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Este programa lê e guarda as suas definições em «%1», que ainda não existe:
%2

A sua pasta contém o ficheiro de definições «%3». Começar a partir de uma cópia dele? «%3» fica como está.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>&amp;Copiar %1</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>Começar &amp;sem ele</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Aplicar e fechar</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Título da janela do programa (esta janela se chama “Configurações personalizadas”)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texto da linha no pé do programa (um link para um endereço de e-mail ou um site)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Botão do manuscrito 1: texto</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Manuscrito 1: nome do arquivo</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Texto que o botão “Info” mostra</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Botão do manuscrito 2: texto</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Botão do manuscrito 3: texto</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Botão do manuscrito 4: texto</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Botão do manuscrito 5: texto</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Botão do manuscrito 6: texto</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Manuscrito 2: nome do arquivo</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Manuscrito 3: nome do arquivo</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Manuscrito 4: nome do arquivo</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Manuscrito 5: nome do arquivo</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Manuscrito 6: nome do arquivo</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>Endereço de e-mail ou da web por trás da linha</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>&amp;Empacotar para leitores…</translation>
    </message>
</context>
<context>
    <name>TfFolionixMain</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>folionix</name>
    <message>
        <source>Choose a document</source>
        <translation>Escolher um documento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>Não é possível abrir “%1”: esse arquivo não existe.

Foi procurado aqui:
%2

Os documentos ficam na pasta deste programa. Peça ao autor a pasta completa.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>Não é possível abrir “%1”: este computador não sabe passar documentos e endereços a outros programas (falta o programa xdg-open).

Instale os utilitários da área de trabalho (xdg-utils) e tente de novo.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>Não é possível abrir “%1”: é longo demais para este computador passar a outro programa.

Peça ao autor um nome ou endereço mais curto.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>Não é possível abrir “%1”: o programa que passa documentos e endereços a outros programas (xdg-open) não iniciou. O sistema informa: %2.

Tente de novo. Se falhar outra vez, fale com quem cuida deste computador.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>Não é possível abrir “%1”. O sistema informa: %2

Tente de novo. Se falhar outra vez, fale com quem cuida deste computador.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>Não é possível abrir “%1”: nenhum programa deste computador abre esse tipo de arquivo.

Instale um programa para esses arquivos e tente de novo.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>Não é possível abrir “%1”: nenhum programa de e-mail nem navegador deste computador aceita esse endereço.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>Não é um arquivo, e sim uma pasta, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>É maior do que um arquivo de configurações pode ser (64 MiB).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Esta conta não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Outro programa o mantém aberto e não deixa mais ninguém lê-lo.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>É um link que pertence a outra conta numa pasta compartilhada.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>O sistema informa: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>Não é permitido gravar na pasta.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>O arquivo está bloqueado por outro programa.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Outra cópia do programa está salvando o arquivo; tente de novo em instantes.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>O arquivo ficaria grande demais.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>Não foi possível manter suas permissões de acesso ou seus atributos estendidos.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>A pasta dele não existe.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>Não é possível gravar no arquivo de configurações</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>O programa não encontra a própria pasta e por isso não sabe onde fica o seu arquivo de configurações.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>Não foi possível lê-lo, e salvar por cima perderia o que ele contém. %1</translation>
    </message>
    <message>
        <source>Manuscripts</source>
        <translation>Manuscritos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 stands where the program puts its save lock, and it is no lock this program may use or clear (a folder, a link, a pipe, or a file of another account). Remove it, then save again.</source>
        <translation>%1 está onde o programa coloca o seu bloqueio de gravação, e não é um bloqueio que este programa possa usar ou remover (uma pasta, um link, um pipe ou um arquivo de outra conta). Remova-o e salve de novo.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 já não existe.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>O endereço por trás do link não parece correto:

“%1”: %2

Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Escolher um documento...</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>“%1” não está na pasta do programa, por isso é guardado com o caminho completo, que os computadores dos leitores não terão.

Copie o documento para a pasta do programa (%2) e escolha-o lá.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Só documentos viram manuscritos, por isso estes não foram incluídos: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>São no máximo seis manuscritos, e não sobrou lugar para: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrito %1, “%2”: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Escolher um documento... (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Clique no sinal, ou escolha «Usar %1» no menu do campo, para adotar a grafia do próprio ficheiro.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>O manuscrito %1 não tem documento: o iniciador mostra aí um botão vazio.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>O manuscrito %1, «%2», não tem legenda: o seu botão está vazio.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>O iniciador não mostrará estes manuscritos como deveria:

%1

Guardar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Escolhe a cor da janela do programa.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Escolhe a fonte do programa e a cor do texto.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Salva todas as configurações; o programa as mostra na hora.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>O programa não encontra a própria pasta e por isso não pode ler nem salvar o seu arquivo de configurações.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Outra cópia do programa salvou as configurações depois que este editor foi aberto, e também tinha mudado estas configurações. Os seus valores substituíram os dela:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>Não foi possível ler o arquivo de configurações %1. %2

O editor mostra os próprios valores iniciais. “Aplicar e fechar” mantém cada configuração que você não mudar aqui e só salva quando o arquivo puder ser lido.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>Com esta fonte, os botões do programa cortam %1.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>As definições foram guardadas. Ao lado delas, %1 não foi escrito por este programa (ou foi alterado desde então), por isso fica como está e não mostra estas definições. Mude-lhe o nome ou remova-o, e a próxima gravação escreverá aí a página para leitores sem o programa.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>As definições foram guardadas, mas a página para leitores sem o programa não:

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>As definições foram guardadas, mas a nota que diz aos leitores o que fazer primeiro não:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>As definições foram guardadas. Ao lado delas, %1 não foi escrito por este programa (ou foi alterado desde então), por isso fica como está. Mude-lhe o nome ou remova-o, e a próxima gravação escreverá aí a nota que diz aos leitores o que fazer primeiro.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Guarda as definições em %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Exemplo do texto sobre a cor da janela</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Exemplo do texto sobre um botão do programa</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Empacota a pasta do livro, como salva, num único zip para entregar aos leitores.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Abre o manuscrito %1 no programa que o seu computador usa para esse tipo de arquivo.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Mostra uma nota do autor.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Link: escreve um novo e-mail ao autor ou abre a página da web do autor.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Os manuscritos do autor. Ctrl+Alt+W abre as configurações; F1, a ajuda.</translation>
    </message>
</context>
</TS>
