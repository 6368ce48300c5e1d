<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>FolionixConst</name>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="9" />
        <source>No manuscript names have been assigned.</source>
        <translation>Er zijn geen namen van manuscripten toegekend.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="14" />
        <source>Number of buttons in SetButtons() case statement (%1) out of range.</source>
        <translation>Aantal knoppen in de case-opdracht van SetButtons() (%1) valt buiten het bereik.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixConst.cpp" line="22" />
        <source>Bogus selector in GetManuscriptCaption() case statement</source>
        <translation>Ongeldige selector in de case-opdracht van GetManuscriptCaption()</translation>
    </message>
</context>
<context>
    <name>ManuscriptCheck</name>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="71" />
        <source>A web address</source>
        <translation>Een webadres</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="78" />
        <source>A full path: readers will not have it</source>
        <translation>Een volledig pad: lezers hebben het niet</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="81" />
        <source>Not found: there is no such file</source>
        <translation>Niet gevonden: dit bestand bestaat niet</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="92" />
        <source>Found beside the program</source>
        <translation>Gevonden naast het programma</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="94" />
        <source>Found in the current folder (%1), not beside the program</source>
        <translation>Gevonden in de huidige map (%1), niet naast het programma</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="99" />
        <source>Found here, but the file is named %1: readers on Linux will not find it</source>
        <translation>Hier gevonden, maar het bestand heet %1: lezers onder Linux vinden het niet</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="105" />
        <source>Found only by a different case: %1</source>
        <translation>Alleen gevonden met andere hoofdletters: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ManuscriptCheck.cpp" line="109" />
        <source>Not found beside the program</source>
        <translation>Niet gevonden naast het programma</translation>
    </message>
</context>
<context>
    <name>TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="6" />
        <source>Custom Settings</source>
        <translation>Eigen instellingen</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="11" />
        <source>&amp;Assign Settings and Close</source>
        <translation>&amp;Toepassen en sluiten</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="22" />
        <source>What would you like the program's caption to say? (this form's caption is "Custom Settings")</source>
        <translation>Titel van het programmavenster (dit venster heet ‘Eigen instellingen’)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="34" />
        <source>What would you like the label at the bottom of the program to say (this is a link to an email address or a web site)</source>
        <translation>Tekst van de regel onderaan het programma (een koppeling naar een e-mailadres of een website)</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="46" />
        <source>Manuscript 1's button caption</source>
        <translation>Knop van manuscript 1: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="53" />
        <source>Manuscript 1's file name</source>
        <translation>Manuscript 1: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="108" />
        <source>Text to display when user selects the "Info" button</source>
        <translation>Tekst die de knop ‘Info’ toont</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="121" />
        <source>Manuscript 2's button caption</source>
        <translation>Knop van manuscript 2: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="128" />
        <source>Manuscript 3's button caption</source>
        <translation>Knop van manuscript 3: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="135" />
        <source>Manuscript 4's button caption</source>
        <translation>Knop van manuscript 4: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="142" />
        <source>Manuscript 5's button caption</source>
        <translation>Knop van manuscript 5: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="149" />
        <source>Manuscript 6's button caption</source>
        <translation>Knop van manuscript 6: tekst</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="156" />
        <source>Manuscript 2's file name</source>
        <translation>Manuscript 2: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="163" />
        <source>Manuscript 3's file name</source>
        <translation>Manuscript 3: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="170" />
        <source>Manuscript 4's file name</source>
        <translation>Manuscript 4: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="177" />
        <source>Manuscript 5's file name</source>
        <translation>Manuscript 5: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="184" />
        <source>Manuscript 6's file name</source>
        <translation>Manuscript 6: bestandsnaam</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="191" />
        <source>Email address or web site address behind label</source>
        <translation>E-mailadres of webadres achter de regel</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="201" />
        <source>Form &amp;Color</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.ui" line="206" />
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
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
        <translation>Een document kiezen</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="70" />
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="84" />
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="33" />
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="34" />
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="35" />
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="37" />
        <source>S&amp;trikeout</source>
        <translation>&amp;Doorgestreept</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="66" />
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="68" />
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="84" />
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="91" />
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <location filename="../src/platform/FontDialog.cpp" line="105" />
        <source>Text &amp;colour...</source>
        <translation>&amp;Tekstkleur...</translation>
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
        <translation>‘%1’ kan niet worden geopend: dit bestand bestaat niet.

Er is gezocht in:
%2

De documenten horen in de map van dit programma. Vraag de auteur om de volledige map.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="35" />
        <source>“%1” cannot be opened: this computer has no way to hand documents and addresses to other programs (the program xdg-open is missing).

Install the desktop's utilities (xdg-utils), then try again.</source>
        <translation>‘%1’ kan niet worden geopend: deze computer kan geen documenten en adressen aan andere programma’s doorgeven (het programma xdg-open ontbreekt).

Installeer de hulpprogramma’s van het bureaublad (xdg-utils) en probeer het opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="43" />
        <source>“%1” cannot be opened: no program on this computer opens this type of file.

Install a program for such files, then try again.</source>
        <translation>‘%1’ kan niet worden geopend: geen enkel programma op deze computer opent dit soort bestanden.

Installeer een programma voor zulke bestanden en probeer het opnieuw.</translation>
    </message>
    <message>
        <location filename="../src/platform/Shell.cpp" line="50" />
        <source>“%1” cannot be opened: no mail program or web browser on this computer takes this address.</source>
        <translation>‘%1’ kan niet worden geopend: geen e-mailprogramma of webbrowser op deze computer neemt dit adres aan.</translation>
    </message>
    <message>
        <location filename="../src/settings/Colors.cpp" line="102" />
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is geen geldig geheel getal</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="121" />
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>folionix::TfCustomSettings</name>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="95" />
        <source>Chooses the colour of the launcher's window.</source>
        <translation>Kiest de kleur van het programmavenster.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="96" />
        <source>Chooses the launcher's font and the colour of its text.</source>
        <translation>Kiest het lettertype van het programma en de kleur van de tekst.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="98" />
        <source>Saves every setting, and the launcher shows them at once.</source>
        <translation>Slaat alle instellingen op; het programma toont ze meteen.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="258" />
        <source>Choose a document...</source>
        <translation>Een document kiezen...</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="308" />
        <source>“%1” is not in the program's folder, so it is kept with its full path, which readers' computers will not have.

Copy the document into the program's folder (%2) and choose it there.</source>
        <translation>‘%1’ staat niet in de map van het programma en wordt dus met het volledige pad bewaard, dat de computers van lezers niet hebben.

Kopieer het document naar de map van het programma (%2) en kies het daar.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="351" />
        <source>There are six manuscripts at most, and no free place was left for: %1.</source>
        <translation>Er zijn hoogstens zes manuscripten, en er was geen plaats meer voor: %1.</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="380" />
        <source>Manuscript %1, “%2”: %3</source>
        <translation>Manuscript %1, ‘%2’: %3</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="384" />
        <source>The launcher will not find these manuscripts:

%1

Save anyway?</source>
        <translation>Het programma vindt deze manuscripten niet:

%1

Toch opslaan?</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Save anyway</source>
        <translation>&amp;Toch opslaan</translation>
    </message>
    <message>
        <location filename="../src/editor/FolionixCustomSettingsForm.cpp" line="386" />
        <source>&amp;Go back</source>
        <translation>Te&amp;rug</translation>
    </message>
</context>
<context>
    <name>folionix::TfFolionixMain</name>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="114" />
        <source>Opens manuscript %1 in the program your computer uses for its type of file.</source>
        <translation>Opent manuscript %1 in het programma dat uw computer voor dit soort bestanden gebruikt.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="117" />
        <source>Shows a note from the author.</source>
        <translation>Toont een notitie van de auteur.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="119" />
        <source>Link: writes a new e-mail to the author, or opens the author's web page.</source>
        <translation>Koppeling: schrijft een nieuwe e-mail aan de auteur of opent de webpagina van de auteur.</translation>
    </message>
    <message>
        <location filename="../src/launcher/FolionixMain.cpp" line="122" />
        <source>The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help.</source>
        <translation>De manuscripten van de auteur. Ctrl+Alt+W opent de instellingen, F1 de help.</translation>
    </message>
</context>
</TS>