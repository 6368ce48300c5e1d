<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>FolionixConst</name>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="9" />
        <source>No manuscript names have been assigned.</source>
        <translation>No se ha asignado ningún nombre de manuscrito.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="14" />
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Número de botones en la instrucción case de SetButtons() (%1) fuera de rango.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="22" />
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Selector no válido en la instrucción case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="71" />
        <source>A web address</source>
        <translation>Una dirección web</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="78" />
        <source>A full path: readers will not have it</source>
        <translation>Una ruta completa: los lectores no la tendrán</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="81" />
        <source>Not found: there is no such file</source>
        <translation>No encontrado: ese archivo no existe</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="92" />
        <source>Found beside the program</source>
        <translation>Encontrado junto al programa</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="94" />
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Encontrado en la carpeta actual (%1), no junto al programa</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="99" />
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Encontrado aquí, pero el archivo se llama %1: los lectores en Linux no lo encontrarán</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="105" />
        <source>Found only by a different case: %1</source>
        <translation>Encontrado solo con otras mayúsculas y minúsculas: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="109" />
        <source>Not found beside the program</source>
        <translation>No encontrado junto al programa</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="6" />
        <source>Custom Settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="11" />
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Aplicar y cerrar</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="22" />
        <source>What would you like the program's caption to say? (this form's caption is "Custom Settings")</source>
        <translation>Título de la ventana del programa (esta ventana se llama «Configuración personalizada»)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="34" />
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texto de la línea al pie del programa (un enlace a una dirección de correo o a un sitio web)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="46" />
        <source>Manuscript 1's button caption</source>
        <translation>Botón del manuscrito 1: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="53" />
        <source>Manuscript 1's file name</source>
        <translation>Manuscrito 1: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="108" />
        <source>Text to display when user selects the "Info" button</source>
        <translation>Texto que muestra el botón «Info»</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="121" />
        <source>Manuscript 2's button caption</source>
        <translation>Botón del manuscrito 2: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="128" />
        <source>Manuscript 3's button caption</source>
        <translation>Botón del manuscrito 3: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="135" />
        <source>Manuscript 4's button caption</source>
        <translation>Botón del manuscrito 4: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="142" />
        <source>Manuscript 5's button caption</source>
        <translation>Botón del manuscrito 5: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="149" />
        <source>Manuscript 6's button caption</source>
        <translation>Botón del manuscrito 6: texto</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="156" />
        <source>Manuscript 2's file name</source>
        <translation>Manuscrito 2: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="163" />
        <source>Manuscript 3's file name</source>
        <translation>Manuscrito 3: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="170" />
        <source>Manuscript 4's file name</source>
        <translation>Manuscrito 4: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="177" />
        <source>Manuscript 5's file name</source>
        <translation>Manuscrito 5: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="184" />
        <source>Manuscript 6's file name</source>
        <translation>Manuscrito 6: nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="191" />
        <source>Email address or web site address behind label</source>
        <translation>Dirección de correo o dirección web tras la línea</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="201" />
        <source>Form &amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="206" />
        <source>&amp;Font</source>
        <translation>&amp;Tipo de letra</translation>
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
        <translation>Elegir un documento</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="70" />
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="84" />
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="33" />
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="34" />
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="35" />
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="37" />
        <source>S&amp;trikeout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="66" />
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="68" />
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="84" />
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="91" />
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="105" />
        <source>Text &amp;colour...</source>
        <translation>&amp;Color del texto...</translation>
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
        <translation>«%1» no se puede abrir: ese archivo no existe.

Se ha buscado aquí:
%2

Los documentos van en la carpeta de este programa. Pida al autor la carpeta completa.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="35" />
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop's utilities (xdg-utils), then try again.</source>
        <translation>«%1» no se puede abrir: este ordenador no sabe pasar documentos ni direcciones a otros programas (falta el programa xdg-open).

Instale las utilidades del escritorio (xdg-utils) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="43" />
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>«%1» no se puede abrir: ningún programa de este ordenador abre este tipo de archivo.

Instale un programa para esos archivos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="50" />
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>«%1» no se puede abrir: ningún programa de correo ni navegador web de este ordenador acepta esta dirección.</translation>
    </message>
    <message>
        <location filename="../src/settings/Colors.cpp" line="102" />
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' no es un número entero válido</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="121" />
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="95" />
        <source>Chooses the colour of the launcher's window.</source>
        <translation>Elige el color de la ventana del programa.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="96" />
        <source>Chooses the launcher's font and the colour of its text.</source>
        <translation>Elige el tipo de letra del programa y el color de su texto.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="98" />
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Guarda toda la configuración; el programa la muestra al instante.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="258" />
        <source>Choose a document...</source>
        <translation>Elegir un documento...</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="308" />
        <source>“%1” is not in the program's folder, so it is kept with its full path, which readers' computers will not have.

Copy the document into the program's folder (%2) and choose it there.</source>
        <translation>«%1» no está en la carpeta del programa, así que se guarda con su ruta completa, que los ordenadores de los lectores no tendrán.

Copie el documento en la carpeta del programa (%2) y elíjalo allí.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="351" />
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Caben seis manuscritos como máximo, y no quedaba sitio para: %1.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="380" />
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrito %1, «%2»: %3</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="384" />
        <source>The launcher will not find these manuscripts:

%1

Save anyway?</source>
        <translation>El programa no encontrará estos manuscritos:

%1

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Save anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Go back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="114" />
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Abre el manuscrito %1 con el programa que su ordenador usa para ese tipo de archivo.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="117" />
        <source>Shows a note from the author.</source>
        <translation>Muestra una nota del autor.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="119" />
        <source>Link: writes a new e-mail to the author, or opens the author's web page.</source>
        <translation>Enlace: escribe un correo nuevo al autor o abre su página web.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="122" />
        <source>The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Los manuscritos del autor. Ctrl+Alt+W abre la configuración; F1, la ayuda.</translation>
    </message>
</context>
</TS>