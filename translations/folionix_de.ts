<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Keine Adresse: Der Link öffnet eine neue E-Mail ohne Empfänger.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>Die Adresse enthält ein Leerzeichen: Der Link übergibt „%1“ unverändert an das E-Mail-Programm, und keine Adresse enthält eines.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Eine E-Mail-Adresse: Der Link öffnet eine neue Nachricht an sie.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Eine Webseite: Der Link öffnet sie im Browser.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Das sieht wie eine Webseite aus, doch ohne https:// davor übergibt der Link „%1“ an das E-Mail-Programm. Ein Klick auf das Zeichen schreibt sie als https://%2.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Weder eine E-Mail-Adresse noch eine Webseite: Der Link übergibt „%1“ an das E-Mail-Programm.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>Es wurden keine Manuskriptnamen vergeben.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Anzahl der Schaltflächen in der case-Anweisung von SetButtons() (%1) liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Ungültiger Selektor in der case-Anweisung von GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>Text&amp;farbe …</translation>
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
        <translation>Eine Webadresse</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Ein vollständiger Pfad: Leser haben ihn nicht</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>Nicht gefunden: Diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Neben dem Programm gefunden</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Im aktuellen Ordner (%1) gefunden, nicht neben dem Programm</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Hier gefunden, aber die Datei heißt %1: Leser unter Linux finden sie nicht</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Nur mit anderer Groß-/Kleinschreibung gefunden: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>Nicht neben dem Programm gefunden</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Ein Ordner, kein Dokument</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>Manuskript %1 ist mit einem vollständigen Pfad angegeben, %2, den Leser nicht haben. Kopieren Sie das Dokument in den Ordner des Buchs (%3) und wählen Sie es dort.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>Manuskript %1, %2, liegt außerhalb des Ordners des Buchs. Kopieren Sie es in den Ordner (%3) und wählen Sie es dort.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>Es gibt keine Einstellungsdatei zum Packen: %1. Übernehmen Sie zuerst die Einstellungen.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>Der Ordner des Buchs %1 enthält weder %2 noch %3: Leser hätten nichts zu starten.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>Das Zip kann nicht in den eigenen Ordner des Buchs (%1): Es würde sich selbst packen. Wählen Sie einen Ort außerhalb, etwa den Ordner, der das Buch enthält.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>Das Zip %1 ließ sich nicht schreiben; nichts ist zurückgeblieben.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>Aufruf: %1 %2 DATEI.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>Das Programm kann nicht feststellen, in welchem Ordner es liegt.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Diese Manuskripte liegen nicht im Ordner des Buchs %1:
%2
Holen Sie sie herein oder leeren Sie ihre Felder im Einstellungseditor, und packen Sie erneut.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>Der Name ist zu lang für ein Zip: %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>Die Komprimierung ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 ist beim Packen gewachsen.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Für Leser packen</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>%1 wird gepackt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Diese Manuskripte liegen nicht im Ordner des Buchs:

%1

Ohne sie packen?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>Trotzdem &amp;packen</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>Das Buch ist für Leser gepackt:

%1 (%2)

Geben Sie diese eine Datei weiter. Leser entpacken sie und starten das Programm in dem Ordner, den sie enthält.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Zip zeigen</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1: Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Entpacken Sie zuerst die ganze ZIP-Datei (unter Windows: Rechtsklick darauf, „Alle extrahieren…“). Starten Sie das Programm nicht aus der ZIP-Ansicht heraus: Von dort gestartet, findet es weder seine Einstellungen noch die Dokumente.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>Starten Sie im entpackten Ordner</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>Starten Sie im entpackten Ordner „%1“</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>unter Windows: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>unter Linux: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Es braucht einen X11-Desktop mit %1, die jeder hat. Startet es nicht, starten Sie es in einem Terminal: Es nennt, was fehlt.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>Auf einem Mac, einem Tablet oder einem Smartphone öffnen Sie %1 in einem Webbrowser.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>die Schaltflächen des Programms (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>die Seite für Leser (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>Der Text ist auf den Schaltflächen des Programms (%1:1) und auf der Seite für Leser (%2:1) gut lesbar.</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Schwer lesbar, unter %1:1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Dieses Programm liest und speichert seine Einstellungen in „%1“, die es noch nicht gibt:
%2

Sein Ordner enthält die Einstellungsdatei „%3“. Mit einer Kopie davon beginnen? „%3“ selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>%1 &amp;kopieren</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>&amp;Ohne beginnen</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Übernehmen und schließen</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Titel des Programmfensters (dieses Fenster heißt „Eigene Einstellungen“)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Text der Zeile unten im Programm (ein Verweis auf eine E-Mail-Adresse oder Website)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 1</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Dateiname Manuskript 1</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Text, den die Schaltfläche „Info“ anzeigt</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 2</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 3</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 4</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 5</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Beschriftung Schaltfläche 6</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Dateiname Manuskript 2</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Dateiname Manuskript 3</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Dateiname Manuskript 4</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Dateiname Manuskript 5</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Dateiname Manuskript 6</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>E-Mail- oder Webadresse hinter der Zeile</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Fensterfarbe</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>Für Leser &amp;packen …</translation>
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
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Choose a document</source>
        <translation>Dokument wählen</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>„%1“ lässt sich nicht öffnen: Diese Datei gibt es nicht.

Gesucht wurde hier:
%2

Die Dokumente gehören in den Ordner dieses Programms. Bitten Sie den Autor um den vollständigen Ordner.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>„%1“ lässt sich nicht öffnen: Dieser Computer kann Dokumente und Adressen nicht an andere Programme übergeben (das Programm xdg-open fehlt).

Installieren Sie die Werkzeuge der Arbeitsumgebung (xdg-utils) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>„%1“ lässt sich nicht öffnen: Der Name ist zu lang, als dass dieser Computer ihn an ein anderes Programm weitergeben könnte.

Bitten Sie den Autor um einen kürzeren Namen oder eine kürzere Adresse.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>„%1“ lässt sich nicht öffnen: Das Programm, das Dokumente und Adressen an andere Programme weitergibt (xdg-open), ist nicht gestartet. Das System meldet: %2.

Versuchen Sie es erneut. Wenn es wieder nicht gelingt, wenden Sie sich an die Person, die diesen Computer betreut.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>„%1“ lässt sich nicht öffnen. Das System meldet: %2

Versuchen Sie es erneut. Wenn es wieder nicht gelingt, wenden Sie sich an die Person, die diesen Computer betreut.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>„%1“ lässt sich nicht öffnen: Kein Programm auf diesem Computer öffnet Dateien dieser Art.

Installieren Sie ein Programm für solche Dateien und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>„%1“ lässt sich nicht öffnen: Kein E-Mail-Programm und kein Webbrowser auf diesem Computer nimmt diese Adresse an.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>Es ist keine Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>Sie ist größer, als eine Einstellungsdatei sein darf (64 MiB).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Dieses Benutzerkonto darf sie nicht lesen.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Ein anderes Programm hält sie geöffnet und lässt niemanden sonst sie lesen.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>Es ist eine Verknüpfung, die einem anderen Benutzerkonto in einem gemeinsamen Ordner gehört.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>In den Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>Die Datei ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Eine andere Kopie des Programms speichert sie gerade; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>Die Datei würde zu groß werden.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>Ihre Zugriffsrechte oder erweiterten Attribute ließen sich nicht erhalten.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Ihr Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>In die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>Das Programm findet seinen eigenen Ordner nicht und weiß daher nicht, wohin seine Einstellungsdatei gehört.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>Sie ließ sich nicht lesen, und Speichern würde ihren Inhalt verlieren. %1</translation>
    </message>
    <message>
        <source>Manuscripts</source>
        <translation>Manuskripte</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 stands where the program puts its save lock, and it is no lock this program may use or clear (a folder, a link, a pipe, or a file of another account). Remove it, then save again.</source>
        <translation>%1 steht dort, wo das Programm seine Speichersperre anlegt, und ist keine Sperre, die dieses Programm nutzen oder entfernen darf (ein Ordner, eine Verknüpfung, eine Pipe oder eine Datei eines anderen Kontos). Entfernen Sie es und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>Die Adresse hinter dem Link sieht nicht richtig aus:

„%1“: %2

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>Trotzdem &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Dokument wählen …</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>„%1“ liegt nicht im Ordner des Programms und wird deshalb mit vollständigem Pfad gespeichert, den die Computer der Leser nicht haben.

Kopieren Sie das Dokument in den Ordner des Programms (%2) und wählen Sie es dort.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Nur Dokumente werden zu Manuskripten, daher wurde dies nicht übernommen: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Es gibt höchstens sechs Manuskripte, und für diese war kein Platz mehr frei: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuskript %1, „%2“: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>Trotzdem &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Dokument wählen … (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Klicken Sie auf das Zeichen oder wählen Sie „%1 verwenden“ im Menü des Feldes, um die Schreibweise der Datei zu übernehmen.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>Manuskript %1 hat kein Dokument: Das Startprogramm zeigt dort eine leere Schaltfläche.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>Manuskript %1, „%2“, hat keine Beschriftung: Seine Schaltfläche ist leer.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>Das Startprogramm wird diese Manuskripte nicht so zeigen, wie es sein sollte:

%1

Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Wählt die Farbe des Programmfensters.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Wählt die Schrift des Programms und die Farbe seines Textes.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Speichert alle Einstellungen; das Programm zeigt sie sofort.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>Das Programm findet seinen eigenen Ordner nicht und kann seine Einstellungsdatei daher weder lesen noch speichern.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Eine andere Kopie des Programms hat die Einstellungen gespeichert, nachdem dieser Editor geöffnet wurde, und dabei auch diese Einstellungen geändert. Ihre Werte haben deren Werte ersetzt:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>Die Einstellungsdatei %1 ließ sich nicht lesen. %2

Der Editor zeigt seine eigenen Anfangswerte. „Übernehmen und schließen“ behält jede Einstellung, die Sie hier nicht ändern, und speichert erst, wenn sich die Datei lesen lässt.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>In dieser Schrift schneiden die Schaltflächen des Programms %1 ab.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>Die Einstellungen sind gespeichert. Daneben wurde %1 nicht von diesem Programm geschrieben (oder seither geändert); die Datei bleibt, wie sie ist, und zeigt diese Einstellungen nicht. Benennen Sie sie um oder entfernen Sie sie, dann schreibt das nächste Speichern dort die Seite für Leser ohne das Programm.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>Die Einstellungen sind gespeichert, die Seite für Leser ohne das Programm aber nicht:

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>Die Einstellungen sind gespeichert, der Hinweis, was Leser zuerst tun sollen, aber nicht:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>Die Einstellungen sind gespeichert. Daneben wurde %1 nicht von diesem Programm geschrieben (oder seither geändert); die Datei bleibt, wie sie ist. Benennen Sie sie um oder entfernen Sie sie, dann schreibt das nächste Speichern dort den Hinweis, was Leser zuerst tun sollen.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Speichert die Einstellungen in %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Beispiel des Textes auf der Fensterfarbe</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Beispiel des Textes auf einer Schaltfläche des Programms</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Packt den Ordner des Buchs, wie gespeichert, in ein Zip zur Weitergabe an Leser.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Öffnet Manuskript %1 mit dem Programm, das Ihr Computer für diesen Dateityp verwendet.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Zeigt eine Notiz des Autors.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Verweis: schreibt eine neue E-Mail an den Autor oder öffnet seine Webseite.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>Die Manuskripte des Autors. Strg+Alt+W öffnet die Einstellungen, F1 die Hilfe.</translation>
    </message>
</context>
</TS>
