<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddressCheck</name>
    <message>
        <source>No address: the link opens a new e-mail message without a recipient.</source>
        <translation>Geen adres: de link opent een nieuw e-mailbericht zonder ontvanger.</translation>
    </message>
    <message>
        <source>The address contains a space: the link hands “%1” to the mail program as it is, and no address has one.</source>
        <translation>Het adres bevat een spatie: de link geeft ‘%1’ ongewijzigd door aan het e-mailprogramma, en geen adres bevat er een.</translation>
    </message>
    <message>
        <source>An e-mail address: the link opens a new message to it.</source>
        <translation>Een e-mailadres: de link opent een nieuw bericht aan dit adres.</translation>
    </message>
    <message>
        <source>A web page: the link opens it in the browser.</source>
        <translation>Een webpagina: de link opent die in de browser.</translation>
    </message>
    <message>
        <source>This looks like a web page, but without https:// in front the link hands “%1” to the mail program. Click the mark to write it as https://%2.</source>
        <translation>Dit lijkt een webpagina, maar zonder https:// ervoor geeft de link ‘%1’ door aan het e-mailprogramma. Klik op het teken om het als https://%2 te schrijven.</translation>
    </message>
    <message>
        <source>Neither an e-mail address nor a web page: the link hands “%1” to the mail program.</source>
        <translation>Geen e-mailadres en geen webpagina: de link geeft ‘%1’ door aan het e-mailprogramma.</translation>
    </message>
</context>
<context>
    <name>FolionixConst</name>
    <message>
        <source>No manuscript names have been assigned.</source>
        <translation>Er zijn geen namen van manuscripten toegekend.</translation>
    </message>
    <message>
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Aantal knoppen in de case-opdracht van SetButtons() (%1) valt buiten het bereik.</translation>
    </message>
    <message>
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Ongeldige selector in de case-opdracht van GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <source>S&amp;trikeout</source>
        <translation>&amp;Doorgestreept</translation>
    </message>
    <message>
        <source>Text &amp;colour...</source>
        <translation>&amp;Tekstkleur...</translation>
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
        <translation>Een webadres</translation>
    </message>
    <message>
        <source>A full path: readers will not have it</source>
        <translation>Een volledig pad: lezers hebben het niet</translation>
    </message>
    <message>
        <source>Not found: there is no such file</source>
        <translation>Niet gevonden: dit bestand bestaat niet</translation>
    </message>
    <message>
        <source>Found beside the program</source>
        <translation>Gevonden naast het programma</translation>
    </message>
    <message>
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Gevonden in de huidige map (%1), niet naast het programma</translation>
    </message>
    <message>
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Hier gevonden, maar het bestand heet %1: lezers onder Linux vinden het niet</translation>
    </message>
    <message>
        <source>Found only by a different case: %1</source>
        <translation>Alleen gevonden met andere hoofdletters: %1</translation>
    </message>
    <message>
        <source>Not found beside the program</source>
        <translation>Niet gevonden naast het programma</translation>
    </message>
    <message>
        <source>A folder, not a document</source>
        <translation>Een map, geen document</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>Manuscript %1 is named by a full path, %2, which readers do not have. Copy the document into the book&apos;s folder (%3) and choose it there.</source>
        <translation>Manuscript %1 staat er met een volledig pad, %2, dat lezers niet hebben. Kopieer het document naar de map van het boek (%3) en kies het daar.</translation>
    </message>
    <message>
        <source>Manuscript %1, %2, lies outside the book&apos;s folder. Copy it into the folder (%3) and choose it there.</source>
        <translation>Manuscript %1, %2, ligt buiten de map van het boek. Kopieer het naar de map (%3) en kies het daar.</translation>
    </message>
    <message>
        <source>There is no settings file to pack: %1. Assign the settings first.</source>
        <translation>Er is geen instellingenbestand om in te pakken: %1. Pas eerst de instellingen toe.</translation>
    </message>
    <message>
        <source>The book&apos;s folder %1 holds neither %2 nor %3: readers would have nothing to start.</source>
        <translation>De map van het boek %1 bevat %2 noch %3: lezers zouden niets hebben om te starten.</translation>
    </message>
    <message>
        <source>The zip cannot go into the book&apos;s own folder (%1): it would pack itself. Choose a place outside it, such as the folder that holds the book.</source>
        <translation>De zip kan niet in de eigen map van het boek (%1): hij zou zichzelf inpakken. Kies een plek daarbuiten, zoals de map waarin het boek staat.</translation>
    </message>
    <message>
        <source>The zip %1 could not be written; nothing was left behind.

%2</source>
        <translation>De zip %1 kon niet worden geschreven; er is niets achtergebleven.

%2</translation>
    </message>
    <message>
        <source>usage: %1 %2 FILE.zip</source>
        <translation>gebruik: %1 %2 BESTAND.zip</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it lies in.</source>
        <translation>Het programma kan niet bepalen in welke map het staat.</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder %1:
%2
Bring them in, or empty their fields in the settings editor, and pack again.</source>
        <translation>Deze manuscripten staan niet in de map van het boek %1:
%2
Haal ze erin, of maak hun velden leeg in de instellingeneditor, en pak opnieuw in.</translation>
    </message>
    <message>
        <source>The name is too long for a zip: %1</source>
        <translation>De naam is te lang voor een zip: %1</translation>
    </message>
    <message>
        <source>The compressor could not start.</source>
        <translation>De compressie kon niet starten.</translation>
    </message>
    <message>
        <source>%1 grew while it was being packed.</source>
        <translation>%1 is gegroeid tijdens het inpakken.</translation>
    </message>
</context>
<context>
    <name>PackForReaders</name>
    <message>
        <source>Pack for Readers</source>
        <translation>Inpakken voor lezers</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip-archieven (*.zip)</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>%1 wordt ingepakt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>These manuscripts are not in the book&apos;s folder:

%1

Pack without them?</source>
        <translation>Deze manuscripten staan niet in de map van het boek:

%1

Zonder ze inpakken?</translation>
    </message>
    <message>
        <source>&amp;Pack anyway</source>
        <translation>Toch &amp;inpakken</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>Te&amp;rug</translation>
    </message>
    <message>
        <source>The book is packed for readers:

%1 (%2)

Hand on this one file. Readers extract it and start the program in the folder it holds.</source>
        <translation>Het boek is ingepakt voor lezers:

%1 (%2)

Geef dit ene bestand door. Lezers pakken het uit en starten het programma in de map die erin zit.</translation>
    </message>
    <message>
        <source>Show the zip</source>
        <translation>Zip tonen</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>%1: read me first</source>
        <translation>%1: lees mij eerst</translation>
    </message>
    <message>
        <source>Extract the whole zip first (on Windows: right-click it, “Extract All…”). Do not start the program from inside the zip viewer: started from there, it finds neither its settings nor the documents.</source>
        <translation>Pak eerst het hele zipbestand uit (in Windows: klik er met de rechtermuisknop op, “Alles uitpakken…”). Start het programma niet vanuit de zipweergave: van daaruit gestart vindt het noch zijn instellingen, noch de documenten.</translation>
    </message>
    <message>
        <source>In the extracted folder, start</source>
        <translation>Start in de uitgepakte map</translation>
    </message>
    <message>
        <source>In the extracted folder “%1”, start</source>
        <translation>Start in de uitgepakte map “%1”</translation>
    </message>
    <message>
        <source>on Windows: %1</source>
        <translation>in Windows: %1</translation>
    </message>
    <message>
        <source>on Linux: %1</source>
        <translation>in Linux: %1</translation>
    </message>
    <message>
        <source>It needs an X11 desktop with %1, which every one has. If it does not start, start it in a terminal: it names what is missing.</source>
        <translation>Het heeft een X11-bureaublad nodig met %1, die elk bureaublad heeft. Start het niet, start het dan in een terminal: het noemt wat ontbreekt.</translation>
    </message>
    <message>
        <source>On a Mac, a tablet or a phone, open %1 in a web browser.</source>
        <translation>Open op een Mac, een tablet of een telefoon %1 in een webbrowser.</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>the launcher&apos;s buttons (%1:1)</source>
        <translation>de knoppen van het programma (%1:1)</translation>
    </message>
    <message>
        <source>the reader&apos;s page (%1:1)</source>
        <translation>de pagina voor lezers (%1:1)</translation>
    </message>
    <message>
        <source>The text reads well on the launcher&apos;s buttons (%1:1) and on the reader&apos;s page (%2:1).</source>
        <translation>De tekst is goed leesbaar op de knoppen van het programma (%1:1) en op de pagina voor lezers (%2:1).</translation>
    </message>
    <message>
        <source>Hard to read, below %1:1: %2.</source>
        <translation>Moeilijk leesbaar, onder %1:1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsOffer</name>
    <message>
        <source>This program reads and saves its settings in “%1”, which is not there yet:
%2

Its folder holds the settings file “%3”. Start from a copy of it? “%3” itself stays as it is.</source>
        <translation>Dit programma leest en bewaart zijn instellingen in ‘%1’, dat er nog niet is:
%2

Zijn map bevat het instellingenbestand ‘%3’. Beginnen met een kopie daarvan? ‘%3’ zelf blijft zoals het is.</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>%1 &amp;kopiëren</translation>
    </message>
    <message>
        <source>Start &amp;without</source>
        <translation>Zonder &amp;beginnen</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <source>Custom Settings</source>
        <translation>Eigen instellingen</translation>
    </message>
    <message>
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Toepassen en sluiten</translation>
    </message>
    <message>
        <source>What would you like the program&apos;s caption to say? (this form&apos;s caption is &quot;Custom Settings&quot;)</source>
        <translation>Titel van het programmavenster (dit venster heet ‘Eigen instellingen’)</translation>
    </message>
    <message>
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Tekst van de regel onderaan het programma (een koppeling naar een e-mailadres of een website)</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s button caption</source>
        <translation>Knop van manuscript 1: tekst</translation>
    </message>
    <message>
        <source>Manuscript 1&apos;s file name</source>
        <translation>Manuscript 1: bestandsnaam</translation>
    </message>
    <message>
        <source>Text to display when user selects the &quot;Info&quot; button</source>
        <translation>Tekst die de knop ‘Info’ toont</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s button caption</source>
        <translation>Knop van manuscript 2: tekst</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s button caption</source>
        <translation>Knop van manuscript 3: tekst</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s button caption</source>
        <translation>Knop van manuscript 4: tekst</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s button caption</source>
        <translation>Knop van manuscript 5: tekst</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s button caption</source>
        <translation>Knop van manuscript 6: tekst</translation>
    </message>
    <message>
        <source>Manuscript 2&apos;s file name</source>
        <translation>Manuscript 2: bestandsnaam</translation>
    </message>
    <message>
        <source>Manuscript 3&apos;s file name</source>
        <translation>Manuscript 3: bestandsnaam</translation>
    </message>
    <message>
        <source>Manuscript 4&apos;s file name</source>
        <translation>Manuscript 4: bestandsnaam</translation>
    </message>
    <message>
        <source>Manuscript 5&apos;s file name</source>
        <translation>Manuscript 5: bestandsnaam</translation>
    </message>
    <message>
        <source>Manuscript 6&apos;s file name</source>
        <translation>Manuscript 6: bestandsnaam</translation>
    </message>
    <message>
        <source>Email address or web site address behind label</source>
        <translation>E-mailadres of webadres achter de regel</translation>
    </message>
    <message>
        <source>Form &amp;Color</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Pack for Readers...</source>
        <translation>&amp;Inpakken voor lezers…</translation>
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
        <translation>Een document kiezen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: there is no such file.

It was looked for here:
%2

The documents belong in the folder of this program. Ask the author for the complete folder.</source>
        <translation>‘%1’ kan niet worden geopend: dit bestand bestaat niet.

Er is gezocht in:
%2

De documenten horen in de map van dit programma. Vraag de auteur om de volledige map.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop&apos;s utilities (xdg-utils), then try again.</source>
        <translation>‘%1’ kan niet worden geopend: deze computer kan geen documenten en adressen aan andere programma’s doorgeven (het programma xdg-open ontbreekt).

Installeer de hulpprogramma’s van het bureaublad (xdg-utils) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: it is too long for this computer to pass on to another program.

Ask the author for a shorter name or address.</source>
        <translation>‘%1’ kan niet worden geopend: de naam is te lang om door deze computer aan een ander programma te worden doorgegeven.

Vraag de auteur om een kortere naam of een korter adres.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: the program that hands documents and addresses to other programs (xdg-open) did not start. The system reports: %2.

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>‘%1’ kan niet worden geopend: het programma dat documenten en adressen aan andere programma&apos;s doorgeeft (xdg-open), is niet gestart. Het systeem meldt: %2.

Probeer het opnieuw. Lukt het weer niet, vraag het dan aan wie deze computer beheert.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened. The system reports: %2

Try again. If it fails again, ask whoever looks after this computer.</source>
        <translation>‘%1’ kan niet worden geopend. Het systeem meldt: %2

Probeer het opnieuw. Lukt het weer niet, vraag het dan aan wie deze computer beheert.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>‘%1’ kan niet worden geopend: geen enkel programma op deze computer opent dit soort bestanden.

Installeer een programma voor zulke bestanden en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>‘%1’ kan niet worden geopend: geen e-mailprogramma of webbrowser op deze computer neemt dit adres aan.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>It is not a file but a folder, a pipe or a device.</source>
        <translation>Het is geen bestand maar een map, een pipe of een apparaat.</translation>
    </message>
    <message>
        <source>It is larger than a settings file may be (64 MiB).</source>
        <translation>Het is groter dan een instellingenbestand mag zijn (64 MiB).</translation>
    </message>
    <message>
        <source>This account may not read it.</source>
        <translation>Dit account mag het niet lezen.</translation>
    </message>
    <message>
        <source>Another program holds it open and lets no one else read it.</source>
        <translation>Een ander programma houdt het open en laat niemand anders het lezen.</translation>
    </message>
    <message>
        <source>It is a link that another account owns in a shared folder.</source>
        <translation>Het is een koppeling van een ander account in een gedeelde map.</translation>
    </message>
    <message>
        <source>The system reports: %1.</source>
        <translation>Het systeem meldt: %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder may not be written.</source>
        <translation>Er mag niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>The file is locked by another program.</source>
        <translation>Het bestand is door een ander programma vergrendeld.</translation>
    </message>
    <message>
        <source>Another copy of the program is saving it; try again in a moment.</source>
        <translation>Een andere kopie van het programma slaat het op; probeer het zo dadelijk opnieuw.</translation>
    </message>
    <message>
        <source>The file would be too large.</source>
        <translation>Het bestand zou te groot worden.</translation>
    </message>
    <message>
        <source>Its access rights or extended attributes could not be kept.</source>
        <translation>De toegangsrechten of uitgebreide kenmerken ervan konden niet behouden blijven.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>De map ervan bestaat niet.</translation>
    </message>
    <message>
        <source>Unable to write to the settings file</source>
        <translation>Kan niet schrijven naar het instellingenbestand</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it does not know where its settings file belongs.</source>
        <translation>Het programma vindt zijn eigen map niet en weet dus niet waar zijn instellingenbestand hoort.</translation>
    </message>
    <message>
        <source>It could not be read, and saving over it would lose what it holds. %1</source>
        <translation>Het kon niet worden gelezen, en eroverheen opslaan zou de inhoud verloren doen gaan. %1</translation>
    </message>
    <message>
        <source>Manuscripts</source>
        <translation>Manuscripten</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 stands where the program puts its save lock, and it is no lock this program may use or clear (a folder, a link, a pipe, or a file of another account). Remove it, then save again.</source>
        <translation>%1 staat waar het programma zijn opslagvergrendeling neerlegt, en is geen vergrendeling die dit programma mag gebruiken of opruimen (een map, een koppeling, een pipe of een bestand van een ander account). Verwijder het en sla dan opnieuw op.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 is er niet meer.</translation>
    </message>
</context>
<context>
    <name>folionix::AddressField</name>
    <message>
        <source>The address behind the link does not look right:

“%1”: %2

Save anyway?</source>
        <translation>Het adres achter de link ziet er niet goed uit:

‘%1’: %2

Toch opslaan?</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Toch opslaan</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>Te&amp;rug</translation>
    </message>
</context>
<context>
    <name>folionix::ManuscriptFields</name>
    <message>
        <source>Choose a document...</source>
        <translation>Een document kiezen...</translation>
    </message>
    <message>
        <source>“%1” is not in the program&apos;s folder, so it is kept with its full path, which readers&apos; computers will not have.

Copy the document into the program&apos;s folder (%2) and choose it there.</source>
        <translation>‘%1’ staat niet in de map van het programma en wordt dus met het volledige pad bewaard, dat de computers van lezers niet hebben.

Kopieer het document naar de map van het programma (%2) en kies het daar.</translation>
    </message>
    <message>
        <source>Only documents become manuscripts, so these were not taken: %1.</source>
        <translation>Alleen documenten worden manuscripten, dus dit is niet overgenomen: %1.</translation>
    </message>
    <message>
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Er zijn hoogstens zes manuscripten, en er was geen plaats meer voor: %1.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscript %1, ‘%2’: %3</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Toch opslaan</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>Te&amp;rug</translation>
    </message>
    <message>
        <source>Choose a document... (%1)</source>
        <translation>Een document kiezen... (%1)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 gebruiken</translation>
    </message>
    <message>
        <source>Click the mark, or choose “Use %1” in the field&apos;s menu, to take the file&apos;s own spelling.</source>
        <translation>Klik op het teken, of kies ‘%1 gebruiken’ in het menu van het veld, om de schrijfwijze van het bestand over te nemen.</translation>
    </message>
    <message>
        <source>Manuscript %1 has no document: the launcher shows an empty button there.</source>
        <translation>Manuscript %1 heeft geen document: het startprogramma toont daar een lege knop.</translation>
    </message>
    <message>
        <source>Manuscript %1, “%2”, has no caption: its button is empty.</source>
        <translation>Manuscript %1, ‘%2’, heeft geen opschrift: de knop is leeg.</translation>
    </message>
    <message>
        <source>The launcher will not show these manuscripts as they should be:

%1

Save anyway?</source>
        <translation>Het startprogramma zal deze manuscripten niet tonen zoals het hoort:

%1

Toch opslaan?</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <source>Chooses the colour of the launcher&apos;s window.</source>
        <translation>Kiest de kleur van het programmavenster.</translation>
    </message>
    <message>
        <source>Chooses the launcher&apos;s font and the colour of its text.</source>
        <translation>Kiest het lettertype van het programma en de kleur van de tekst.</translation>
    </message>
    <message>
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Slaat alle instellingen op; het programma toont ze meteen.</translation>
    </message>
    <message>
        <source>The program cannot find its own folder, so it can neither read nor save its settings file.</source>
        <translation>Het programma vindt zijn eigen map niet en kan zijn instellingenbestand dus niet lezen of opslaan.</translation>
    </message>
    <message>
        <source>Another copy of the program saved the settings after this editor opened, and it had changed these settings too. Your values have replaced its values:

%1</source>
        <translation>Een andere kopie van het programma heeft de instellingen opgeslagen nadat deze editor werd geopend, en had ook deze instellingen gewijzigd. Uw waarden hebben de hare vervangen:

%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2

The editor shows its own starting values. “Assign Settings and Close” keeps every setting you do not change here, and saves only once the file can be read.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen. %2

De editor toont zijn eigen beginwaarden. ‘Toepassen en sluiten’ behoudt elke instelling die u hier niet wijzigt, en slaat pas op zodra het bestand kan worden gelezen.</translation>
    </message>
    <message>
        <source>In this font the launcher&apos;s buttons cut %1.</source>
        <translation>In dit lettertype snijden de knoppen van het programma %1 af.</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is and does not show these settings. Rename or remove it, and the next save writes the page for readers without the program there.</source>
        <translation>De instellingen zijn opgeslagen. Ernaast is %1 niet door dit programma geschreven (of sindsdien gewijzigd), dus het blijft zoals het is en toont deze instellingen niet. Hernoem of verwijder het, en de volgende keer opslaan schrijft daar de pagina voor lezers zonder het programma.</translation>
    </message>
    <message>
        <source>The settings are saved, but the page for readers without the program is not:

%1</source>
        <translation>De instellingen zijn opgeslagen, maar de pagina voor lezers zonder het programma niet:

%1</translation>
    </message>
    <message>
        <source>The settings are saved, but the note that tells readers what to do first is not:

%1</source>
        <translation>De instellingen zijn opgeslagen, maar de notitie die lezers vertelt wat ze eerst moeten doen niet:

%1</translation>
    </message>
    <message>
        <source>The settings are saved. Beside them, %1 was not written by this program (or was changed since), so it is left as it is. Rename or remove it, and the next save writes there the note that tells readers what to do first.</source>
        <translation>De instellingen zijn opgeslagen. Ernaast is %1 niet door dit programma geschreven (of sindsdien gewijzigd), dus het blijft zoals het is. Hernoem of verwijder het, en de volgende keer opslaan schrijft daar de notitie die lezers vertelt wat ze eerst moeten doen.</translation>
    </message>
    <message>
        <source>Saves the settings in %1</source>
        <translation>Slaat de instellingen op in %1</translation>
    </message>
    <message>
        <source>Sample of the text on the window colour</source>
        <translation>Voorbeeld van de tekst op de vensterkleur</translation>
    </message>
    <message>
        <source>Sample of the text on a launcher button</source>
        <translation>Voorbeeld van de tekst op een knop van het programma</translation>
    </message>
    <message>
        <source>Packs the book&apos;s folder into one zip to hand on to readers, as saved.</source>
        <translation>Pakt de map van het boek, zoals opgeslagen, in één zip om aan lezers door te geven.</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Opent manuscript %1 in het programma dat uw computer voor dit soort bestanden gebruikt.</translation>
    </message>
    <message>
        <source>Shows a note from the author.</source>
        <translation>Toont een notitie van de auteur.</translation>
    </message>
    <message>
        <source>Link: writes a new e-mail to the author, or opens the author&apos;s web page.</source>
        <translation>Koppeling: schrijft een nieuwe e-mail aan de auteur of opent de webpagina van de auteur.</translation>
    </message>
    <message>
        <source>The author&apos;s manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>De manuscripten van de auteur. Ctrl+Alt+W opent de instellingen, F1 de help.</translation>
    </message>
</context>
</TS>
