<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt">
<context>
    <name>FolionixConst</name>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="9" />
        <source>No manuscript names have been assigned.</source>
        <translation>Nenhum nome de manuscrito foi atribuído.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="14" />
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Número de botões na instrução case de SetButtons() (%1) fora do intervalo.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="22" />
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Seletor inválido na instrução case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="71" />
        <source>A web address</source>
        <translation>Um endereço da web</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="78" />
        <source>A full path: readers will not have it</source>
        <translation>Um caminho completo: os leitores não o terão</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="81" />
        <source>Not found: there is no such file</source>
        <translation>Não encontrado: esse arquivo não existe</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="92" />
        <source>Found beside the program</source>
        <translation>Encontrado ao lado do programa</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="94" />
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Encontrado na pasta atual (%1), não ao lado do programa</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="99" />
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Encontrado aqui, mas o arquivo se chama %1: leitores no Linux não o encontrarão</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="105" />
        <source>Found only by a different case: %1</source>
        <translation>Encontrado só com outras maiúsculas e minúsculas: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="109" />
        <source>Not found beside the program</source>
        <translation>Não encontrado ao lado do programa</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="6" />
        <source>Custom Settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="11" />
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Aplicar e fechar</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="22" />
        <source>What would you like the program's caption to say? (this form's caption is "Custom Settings")</source>
        <translation>Título da janela do programa (esta janela se chama “Configurações personalizadas”)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="34" />
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texto da linha no pé do programa (um link para um endereço de e-mail ou um site)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="46" />
        <source>Manuscript 1's button caption</source>
        <translation>Botão do manuscrito 1: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="53" />
        <source>Manuscript 1's file name</source>
        <translation>Manuscrito 1: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="108" />
        <source>Text to display when user selects the "Info" button</source>
        <translation>Texto que o botão “Info” mostra</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="121" />
        <source>Manuscript 2's button caption</source>
        <translation>Botão do manuscrito 2: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="128" />
        <source>Manuscript 3's button caption</source>
        <translation>Botão do manuscrito 3: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="135" />
        <source>Manuscript 4's button caption</source>
        <translation>Botão do manuscrito 4: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="142" />
        <source>Manuscript 5's button caption</source>
        <translation>Botão do manuscrito 5: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="149" />
        <source>Manuscript 6's button caption</source>
        <translation>Botão do manuscrito 6: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="156" />
        <source>Manuscript 2's file name</source>
        <translation>Manuscrito 2: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="163" />
        <source>Manuscript 3's file name</source>
        <translation>Manuscrito 3: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="170" />
        <source>Manuscript 4's file name</source>
        <translation>Manuscrito 4: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="177" />
        <source>Manuscript 5's file name</source>
        <translation>Manuscrito 5: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="184" />
        <source>Manuscript 6's file name</source>
        <translation>Manuscrito 6: nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="191" />
        <source>Email address or web site address behind label</source>
        <translation>Endereço de e-mail ou da web por trás da linha</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="201" />
        <source>Form &amp;Color</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="206" />
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
</context>
<context>
    <name>TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.ui" line="24" />
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>folionix</name>
    <message>
        <location filename="../src/platform/Choosers.cpp" line="37" />
        <source>Choose a document</source>
        <translation>Escolher um documento</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="70" />
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="84" />
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="33" />
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="34" />
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="35" />
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="37" />
        <source>S&amp;trikeout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="66" />
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="68" />
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="84" />
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="91" />
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="105" />
        <source>Text &amp;colour...</source>
        <translation>&amp;Cor do texto...</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="111" />
        <source>AaBbYyZz 123</source>
        <translation>AaBbYyZz 123</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="23" />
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
        <location filename="../src/platform/Shell.cpp" line="35" />
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop's utilities (xdg-utils), then try again.</source>
        <translation>Não é possível abrir “%1”: este computador não sabe passar documentos e endereços a outros programas (falta o programa xdg-open).

Instale os utilitários da área de trabalho (xdg-utils) e tente de novo.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="43" />
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>Não é possível abrir “%1”: nenhum programa deste computador abre esse tipo de arquivo.

Instale um programa para esses arquivos e tente de novo.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="50" />
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>Não é possível abrir “%1”: nenhum programa de e-mail nem navegador deste computador aceita esse endereço.</translation>
    </message>
    <message>
        <location filename="../src/settings/Colors.cpp" line="102" />
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' não é um número inteiro válido</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="121" />
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="95" />
        <source>Chooses the colour of the launcher's window.</source>
        <translation>Escolhe a cor da janela do programa.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="96" />
        <source>Chooses the launcher's font and the colour of its text.</source>
        <translation>Escolhe a fonte do programa e a cor do texto.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="98" />
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Salva todas as configurações; o programa as mostra na hora.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="258" />
        <source>Choose a document...</source>
        <translation>Escolher um documento...</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="308" />
        <source>“%1” is not in the program's folder, so it is kept with its full path, which readers' computers will not have.

Copy the document into the program's folder (%2) and choose it there.</source>
        <translation>“%1” não está na pasta do programa, por isso é guardado com o caminho completo, que os computadores dos leitores não terão.

Copie o documento para a pasta do programa (%2) e escolha-o lá.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="351" />
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>São no máximo seis manuscritos, e não sobrou lugar para: %1.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="380" />
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrito %1, “%2”: %3</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="384" />
        <source>The launcher will not find these manuscripts:

%1

Save anyway?</source>
        <translation>O programa não encontrará estes manuscritos:

%1

Salvar mesmo assim?</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Save anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Go back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="114" />
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Abre o manuscrito %1 no programa que o seu computador usa para esse tipo de arquivo.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="117" />
        <source>Shows a note from the author.</source>
        <translation>Mostra uma nota do autor.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="119" />
        <source>Link: writes a new e-mail to the author, or opens the author's web page.</source>
        <translation>Link: escreve um novo e-mail ao autor ou abre a página da web do autor.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="122" />
        <source>The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Os manuscritos do autor. Ctrl+Alt+W abre as configurações; F1, a ajuda.</translation>
    </message>
</context>
</TS>