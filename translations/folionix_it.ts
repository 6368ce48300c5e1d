<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>FolionixConst</name>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="9" />
        <source>No manuscript names have been assigned.</source>
        <translation>Non è stato assegnato alcun nome di manoscritto.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="14" />
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Numero di pulsanti nell'istruzione case di SetButtons() (%1) fuori intervallo.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="22" />
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Selettore non valido nell'istruzione case di GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="71" />
        <source>A web address</source>
        <translation>Un indirizzo web</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="78" />
        <source>A full path: readers will not have it</source>
        <translation>Un percorso completo: i lettori non lo avranno</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="81" />
        <source>Not found: there is no such file</source>
        <translation>Non trovato: questo file non esiste</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="92" />
        <source>Found beside the program</source>
        <translation>Trovato accanto al programma</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="94" />
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Trovato nella cartella corrente (%1), non accanto al programma</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="99" />
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Trovato qui, ma il file si chiama %1: i lettori su Linux non lo troveranno</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="105" />
        <source>Found only by a different case: %1</source>
        <translation>Trovato solo con maiuscole e minuscole diverse: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="109" />
        <source>Not found beside the program</source>
        <translation>Non trovato accanto al programma</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="6" />
        <source>Custom Settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="11" />
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Applica e chiudi</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="22" />
        <source>What would you like the program's caption to say? (this form's caption is "Custom Settings")</source>
        <translation>Titolo della finestra del programma (questa finestra si chiama «Impostazioni personalizzate»)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="34" />
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Testo della riga in fondo al programma (un collegamento a un indirizzo e-mail o a un sito web)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="46" />
        <source>Manuscript 1's button caption</source>
        <translation>Pulsante del manoscritto 1: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="53" />
        <source>Manuscript 1's file name</source>
        <translation>Manoscritto 1: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="108" />
        <source>Text to display when user selects the "Info" button</source>
        <translation>Testo mostrato dal pulsante «Info»</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="121" />
        <source>Manuscript 2's button caption</source>
        <translation>Pulsante del manoscritto 2: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="128" />
        <source>Manuscript 3's button caption</source>
        <translation>Pulsante del manoscritto 3: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="135" />
        <source>Manuscript 4's button caption</source>
        <translation>Pulsante del manoscritto 4: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="142" />
        <source>Manuscript 5's button caption</source>
        <translation>Pulsante del manoscritto 5: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="149" />
        <source>Manuscript 6's button caption</source>
        <translation>Pulsante del manoscritto 6: testo</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="156" />
        <source>Manuscript 2's file name</source>
        <translation>Manoscritto 2: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="163" />
        <source>Manuscript 3's file name</source>
        <translation>Manoscritto 3: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="170" />
        <source>Manuscript 4's file name</source>
        <translation>Manoscritto 4: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="177" />
        <source>Manuscript 5's file name</source>
        <translation>Manoscritto 5: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="184" />
        <source>Manuscript 6's file name</source>
        <translation>Manoscritto 6: nome del file</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="191" />
        <source>Email address or web site address behind label</source>
        <translation>Indirizzo e-mail o indirizzo web dietro la riga</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="201" />
        <source>Form &amp;Color</source>
        <translation>&amp;Colore</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="206" />
        <source>&amp;Font</source>
        <translation>Ca&amp;rattere</translation>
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
        <translation>Scegli un documento</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="70" />
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="84" />
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="33" />
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="34" />
        <source>&amp;Italic</source>
        <translation>C&amp;orsivo</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="35" />
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="37" />
        <source>S&amp;trikeout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="66" />
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="68" />
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="84" />
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="91" />
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="105" />
        <source>Text &amp;colour...</source>
        <translation>Colore del &amp;testo...</translation>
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
        <translation>Impossibile aprire «%1»: questo file non esiste.

È stato cercato qui:
%2

I documenti stanno nella cartella di questo programma. Chiedete all'autore la cartella completa.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="35" />
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop's utilities (xdg-utils), then try again.</source>
        <translation>Impossibile aprire «%1»: questo computer non sa passare documenti e indirizzi ad altri programmi (manca il programma xdg-open).

Installate gli strumenti del desktop (xdg-utils) e riprovate.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="43" />
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>Impossibile aprire «%1»: nessun programma di questo computer apre questo tipo di file.

Installate un programma per questi file e riprovate.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="50" />
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>Impossibile aprire «%1»: nessun programma di posta né browser web di questo computer accetta questo indirizzo.</translation>
    </message>
    <message>
        <location filename="../src/settings/Colors.cpp" line="102" />
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' non è un numero intero valido</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="121" />
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="95" />
        <source>Chooses the colour of the launcher's window.</source>
        <translation>Sceglie il colore della finestra del programma.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="96" />
        <source>Chooses the launcher's font and the colour of its text.</source>
        <translation>Sceglie il carattere del programma e il colore del suo testo.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="98" />
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Salva tutte le impostazioni; il programma le mostra subito.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="258" />
        <source>Choose a document...</source>
        <translation>Scegli un documento...</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="308" />
        <source>“%1” is not in the program's folder, so it is kept with its full path, which readers' computers will not have.

Copy the document into the program's folder (%2) and choose it there.</source>
        <translation>«%1» non è nella cartella del programma, quindi viene conservato con il suo percorso completo, che i computer dei lettori non avranno.

Copiate il documento nella cartella del programma (%2) e sceglietelo da lì.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="351" />
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>I manoscritti sono al massimo sei, e non restava posto per: %1.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="380" />
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manoscritto %1, «%2»: %3</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="384" />
        <source>The launcher will not find these manuscripts:

%1

Save anyway?</source>
        <translation>Il programma non troverà questi manoscritti:

%1

Salvare comunque?</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Save anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Go back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="114" />
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Apre il manoscritto %1 con il programma che il computer usa per quel tipo di file.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="117" />
        <source>Shows a note from the author.</source>
        <translation>Mostra una nota dell'autore.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="119" />
        <source>Link: writes a new e-mail to the author, or opens the author's web page.</source>
        <translation>Collegamento: scrive una nuova e-mail all'autore o apre la sua pagina web.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="122" />
        <source>The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>I manoscritti dell'autore. Ctrl+Alt+W apre le impostazioni, F1 la guida.</translation>
    </message>
</context>
</TS>