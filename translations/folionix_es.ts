<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Sin dirección: el enlace abre un mensaje nuevo sin destinatario.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>La dirección contiene un espacio: el enlace pasa «%1» tal cual al programa de correo, y ninguna dirección lo tiene.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Una dirección de correo: el enlace abre un mensaje nuevo para ella.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Una página web: el enlace la abre en el navegador.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Parece una página web, pero sin https:// delante el enlace pasa «%1» al programa de correo. Haga clic en la marca para escribirla como https://%2.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Ni una dirección de correo ni una página web: el enlace pasa «%1» al programa de correo.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>No se ha asignado ningún nombre de manuscrito.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Número de botones en la instrucción case de SetButtons() (%1) fuera de rango.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Selector no válido en la instrucción case de GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>&amp;Color del texto...</translation>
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
        <translation>Una dirección web</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Una ruta completa: los lectores no la tendrán</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>No encontrado: ese archivo no existe</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Encontrado junto al programa</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Encontrado en la carpeta actual (%1), no junto al programa</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Encontrado aquí, pero el archivo se llama %1: los lectores en Linux no lo encontrarán</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Encontrado solo con otras mayúsculas y minúsculas: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>No encontrado junto al programa</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Una carpeta, no un documento</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>El manuscrito %1 se indica con una ruta completa, %2, que los lectores no tienen. Copie el documento en la carpeta del libro (%3) y elíjalo allí.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>El manuscrito %1, %2, está fuera de la carpeta del libro. Cópielo en la carpeta (%3) y elíjalo allí.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>No hay archivo de configuración que empaquetar: %1. Aplique primero la configuración.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>La carpeta del libro %1 no contiene ni %2 ni %3: los lectores no tendrían nada que iniciar.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>El zip no puede ir en la propia carpeta del libro (%1): se empaquetaría a sí mismo. Elija un lugar fuera de ella, como la carpeta que contiene el libro.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>No se pudo escribir el zip %1; no quedó nada.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>uso: %1 %2 ARCHIVO.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>El programa no puede saber en qué carpeta está.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Estos manuscritos no están en la carpeta del libro %1:
%2
Tráigalos o vacíe sus campos en el editor de configuración, y vuelva a empaquetar.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>El nombre es demasiado largo para un zip: %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>No se pudo iniciar la compresión.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 creció mientras se empaquetaba.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Empaquetar para lectores</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Empaquetando %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Estos manuscritos no están en la carpeta del libro:

%1

¿Empaquetar sin ellos?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>&amp;Empaquetar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>El libro está empaquetado para los lectores:

%1 (%2)

Entregue este único archivo. Los lectores lo extraen e inician el programa en la carpeta que contiene.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Mostrar el zip</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1: léame primero</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Primero extraiga todo el archivo zip (en Windows: clic derecho sobre él, «Extraer todo…»). No inicie el programa desde el visor del zip: iniciado desde allí, no encuentra ni sus ajustes ni los documentos.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>En la carpeta extraída, inicie</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>En la carpeta extraída «%1», inicie</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>en Windows: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>en Linux: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Necesita un escritorio X11 con %1, que todos tienen. Si no arranca, inícielo en un terminal: indica lo que falta.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>En un Mac, una tableta o un teléfono, abra %1 en un navegador web.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>los botones del programa (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>la página para lectores (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>El texto se lee bien en los botones del programa (%1:1) y en la página para lectores (%2:1).</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Difícil de leer, por debajo de %1:1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Este programa lee y guarda su configuración en «%1», que aún no existe:
%2

Su carpeta contiene el archivo de configuración «%3». ¿Empezar con una copia de él? «%3» queda como está.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>&amp;Copiar %1</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>Empezar &amp;sin ella</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Aplicar y cerrar</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Título de la ventana del programa (esta ventana se llama «Configuración personalizada»)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Texto de la línea al pie del programa (un enlace a una dirección de correo o a un sitio web)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Botón del manuscrito 1: texto</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Manuscrito 1: nombre del archivo</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Texto que muestra el botón «Info»</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Botón del manuscrito 2: texto</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Botón del manuscrito 3: texto</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Botón del manuscrito 4: texto</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Botón del manuscrito 5: texto</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Botón del manuscrito 6: texto</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Manuscrito 2: nombre del archivo</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Manuscrito 3: nombre del archivo</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Manuscrito 4: nombre del archivo</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Manuscrito 5: nombre del archivo</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Manuscrito 6: nombre del archivo</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>Dirección de correo o dirección web tras la línea</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Tipo de letra</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>&amp;Empaquetar para lectores…</translation>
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
        <translation>Elegir un documento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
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
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>«%1» no se puede abrir: este ordenador no sabe pasar documentos ni direcciones a otros programas (falta el programa xdg-open).

Instale las utilidades del escritorio (xdg-utils) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>«%1» no se puede abrir: es demasiado largo para que este ordenador lo pase a otro programa.

Pida al autor un nombre o una dirección más cortos.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>«%1» no se puede abrir: el programa que pasa documentos y direcciones a otros programas (xdg-open) no se ha iniciado. El sistema informa: %2.

Vuelva a intentarlo. Si vuelve a fallar, consulte a quien se ocupa de este ordenador.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>«%1» no se puede abrir. El sistema informa: %2

Vuelva a intentarlo. Si vuelve a fallar, consulte a quien se ocupa de este ordenador.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>«%1» no se puede abrir: ningún programa de este ordenador abre este tipo de archivo.

Instale un programa para esos archivos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>«%1» no se puede abrir: ningún programa de correo ni navegador web de este ordenador acepta esta dirección.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>No es un archivo, sino una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>Es más grande de lo que puede ser un archivo de configuración (64 MiB).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Esta cuenta no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Otro programa lo mantiene abierto y no deja que nadie más lo lea.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>Es un enlace que pertenece a otra cuenta en una carpeta compartida.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>El sistema informa: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>No se permite escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>Otro programa tiene el archivo bloqueado.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Otra copia del programa lo está guardando; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>El archivo sería demasiado grande.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>No se pudieron conservar sus permisos de acceso ni sus atributos extendidos.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Su carpeta no existe.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>No se puede escribir en el archivo de configuración</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>El programa no encuentra su propia carpeta, así que no sabe dónde debe ir su archivo de configuración.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>No se pudo leer, y guardar encima perdería lo que contiene. %1</translation>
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
        <translation>%1 está donde el programa pone su bloqueo de guardado, y no es un bloqueo que este programa pueda usar o quitar (una carpeta, un enlace, una tubería o un archivo de otra cuenta). Quítelo y vuelva a guardar.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ya no está.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>La dirección detrás del enlace no parece correcta:

«%1»: %2

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Elegir un documento...</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>«%1» no está en la carpeta del programa, así que se guarda con su ruta completa, que los ordenadores de los lectores no tendrán.

Copie el documento en la carpeta del programa (%2) y elíjalo allí.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Solo los documentos se convierten en manuscritos, así que esto no se tomó: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Caben seis manuscritos como máximo, y no quedaba sitio para: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscrito %1, «%2»: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Elegir un documento... (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Haga clic en la marca, o elija «Usar %1» en el menú del campo, para tomar la grafía del propio archivo.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>El manuscrito %1 no tiene documento: el lanzador muestra ahí un botón vacío.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>El manuscrito %1, «%2», no tiene título: su botón está vacío.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>El lanzador no mostrará estos manuscritos como debería:

%1

¿Guardar de todos modos?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Elige el color de la ventana del programa.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Elige el tipo de letra del programa y el color de su texto.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Guarda toda la configuración; el programa la muestra al instante.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>El programa no encuentra su propia carpeta, así que no puede leer ni guardar su archivo de configuración.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Otra copia del programa guardó la configuración después de que se abriera este editor, y también había cambiado estos ajustes. Sus valores han sustituido a los de ella:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>No se pudo leer el archivo de configuración %1. %2

El editor muestra sus propios valores iniciales. «Aplicar y cerrar» conserva cada ajuste que no cambie aquí y solo guarda cuando el archivo se pueda leer.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>Con esta fuente, los botones del programa cortan %1.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>Los ajustes están guardados. Junto a ellos, %1 no lo escribió este programa (o se modificó después), así que se deja como está y no muestra estos ajustes. Cámbiele el nombre o elimínelo, y el próximo guardado escribirá allí la página para lectores sin el programa.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>Los ajustes están guardados, pero la página para lectores sin el programa no:

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>Los ajustes están guardados, pero la nota que indica a los lectores qué hacer primero no:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>Los ajustes están guardados. Junto a ellos, %1 no lo escribió este programa (o se modificó después), así que se deja como está. Cámbiele el nombre o elimínelo, y el próximo guardado escribirá allí la nota que indica a los lectores qué hacer primero.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Guarda la configuración en %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Ejemplo del texto sobre el color de la ventana</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Ejemplo del texto sobre un botón del programa</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Empaqueta la carpeta del libro, tal como está guardada, en un solo zip para entregar a los lectores.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Abre el manuscrito %1 con el programa que su ordenador usa para ese tipo de archivo.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Muestra una nota del autor.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Enlace: escribe un correo nuevo al autor o abre su página web.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Los manuscritos del autor. Ctrl+Alt+W abre la configuración; F1, la ayuda.</translation>
    </message>
</context>
</TS>
