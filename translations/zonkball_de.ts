<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <location filename="../core/board/Board.h" line="+44"/>
        <source>Insert Coin</source>
        <translation>Münze einwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You Win !!</source>
        <translation>Gewonnen !!</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Drop</source>
        <translation>Einwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../core/app/MdiForm.h" line="+32"/>
        <source>Chickening out of the current game?</source>
        <translation>Kneifen und das laufende Spiel aufgeben?</translation>
    </message>
    <message>
        <location filename="../core/app/Registry.h" line="+90"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../core/base/Module.h" line="+58"/>
        <source>Zonkball High Score by %1 - %2</source>
        <translation>Zonkball-Highscore von %1 - %2</translation>
    </message>
</context>
<context>
    <name>GameHost</name>
    <message>
        <location filename="../shell/GameHost.cpp" line="+144"/>
        <source>The high score could not be saved in %1: %2.

It is kept until the game is closed.</source>
        <translation>Der Highscore konnte nicht in %1 gespeichert werden: %2.

Er bleibt erhalten, bis das Spiel beendet wird.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../core/ui/HelpTexts.cpp" line="+9"/>
        <source>Welcome to Zonk Ball, the mindless video game.<byte value="xd"/>
</source>
        <translation>Willkommen bei Zonk Ball, dem hirnlosen Videospiel.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vary the window size to change the game&apos;s feel.<byte value="xd"/>
The energized time grows shorter at higher levels.<byte value="xd"/>
Use the very tip of the paddle to quickly shoot the puck sideways.<byte value="xd"/>
Kill all the arses on level 9 to win the game.</source>
        <translation>Ändere die Fenstergröße, und das Spiel fühlt sich anders an.<byte value="xd"/>
In höheren Levels hält die Aufladung kürzer an.<byte value="xd"/>
Mit der Schlägerspitze schießt du den Puck schnell zur Seite.<byte value="xd"/>
Töte alle Ärsche in Level 9, um das Spiel zu gewinnen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paddle: Use the mouse to move this wacky paddle around to hit the puck.</source>
        <translation>Schläger: Bewege diesen verrückten Schläger mit der Maus, um den Puck zu treffen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Arsch: Diese Feinde zu töten ist das Ziel des Spiels. In jedem Level ist eine feste Zahl verschiedener Ärsche zu töten. Vorsicht – trifft der Puck den tödlichen Arsch, stirbt er, außer er ist aufgeladen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gray Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Grauer Arsch: Diese Feinde zu töten ist das Ziel des Spiels. In jedem Level ist eine feste Zahl verschiedener Ärsche zu töten. Vorsicht – trifft der Puck den tödlichen Arsch, stirbt er, außer er ist aufgeladen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Queen Arse: When killed, this special arse will uncloak a swarm of other arses, including a Knight Arse</source>
        <translation>Königin-Arsch: Stirbt dieser besondere Arsch, enttarnt er einen Schwarm anderer Ärsche, darunter einen Ritter-Arsch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Knight Arse: This special arse will uncloak a swarm of other arses when killed.</source>
        <translation>Ritter-Arsch: Stirbt dieser besondere Arsch, enttarnt er einen Schwarm anderer Ärsche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seeker Arse: After a while, these annoying pests come in from the left and hunt you down.</source>
        <translation>Seeker-Arsch: Nach einer Weile kommen diese lästigen Plagegeister von links herein und machen Jagd auf dich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jester: Click to drop these fluffy mines nearby the paddle. They kill arses on contact, but disappear when they reach the bottom. There can be only 3 jester mines visible at any one time.</source>
        <translation>Narr: Klicke, um diese flauschigen Minen neben dem Schläger abzuwerfen. Sie töten Ärsche bei Berührung, verschwinden aber, wenn sie unten ankommen. Es sind höchstens 3 Narrenminen zugleich zu sehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energypod:  Hit this to energize the puck an uncloak the Pointspod. Always wandering around somewhere.</source>
        <translation>Energypod: Triff ihn, um den Puck aufzuladen und den Pointspod zu enttarnen. Treibt sich immer irgendwo herum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pointspod:  Hit this to energize the puck and cloak the Pointspod. Hit an Energypod to uncloak this friendly points getter.</source>
        <translation>Pointspod: Triff ihn, um den Puck aufzuladen und den Pointspod zu tarnen. Triff einen Energypod, um diesen freundlichen Punktebringer zu enttarnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Catfish: This will shoot any puck straight upward.</source>
        <translation>Catfish: Er schießt jeden Puck senkrecht nach oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sidestopper: This magnetic iron rod will stop a puck in its tracks.</source>
        <translation>Sidestopper: Dieser magnetische Eisenstab hält einen Puck auf der Stelle an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Puck: Knock the puck around with the paddle and try to hit Energypods and Pointspods to get energized. Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity.</source>
        <translation>Der Puck: Schlage den Puck mit dem Schläger herum und triff Energypods und Pointspods, um ihn aufzuladen. Trifft ein nicht aufgeladener Puck einen Arsch, sterben beide, Arsch und Puck; aufgeladen ist der Puck immun.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The energized puck: Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity to all arses.</source>
        <translation>Der aufgeladene Puck: Trifft ein nicht aufgeladener Puck einen Arsch, sterben beide, Arsch und Puck; aufgeladen ist der Puck gegen alle Ärsche immun.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../shell/main.cpp" line="+57"/>
        <source>Play the recorded game FILE in the board window, then go on as usual.</source>
        <translation>Das aufgezeichnete Spiel DATEI im Spielfeld abspielen, danach wie gewohnt weiter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A mouse-driven bat-and-ball arcade game.</source>
        <translation>Ein Arcade-Spiel mit Schläger und Puck, gespielt mit der Maus.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmAbout</name>
    <message>
        <location filename="../shell/frmAbout.cpp" line="+18"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zonkball is free to play and share. Made for fun by the Zonkball developers, with no warranty of any kind.</source>
        <translation>Zonkball ist frei zum Spielen und Weitergeben. Aus Spaß gemacht, ohne jede Gewähr.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmBestScores</name>
    <message>
        <location filename="../shell/frmBestScores.cpp" line="+24"/>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clear the best ten scores?</source>
        <translation>Die zehn besten Ergebnisse löschen?</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHelp</name>
    <message>
        <location filename="../shell/frmHelp.cpp" line="+65"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click on an object.</source>
        <translation>Objekt anklicken.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHighscore</name>
    <message>
        <location filename="../shell/frmHighscore.cpp" line="+31"/>
        <source>Congrats!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your High Score: </source>
        <translation>Dein Highscore: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Your Name Here</source>
        <translation>Dein Name hier</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeptGames</name>
    <message>
        <location filename="../shell/frmKeptGames.cpp" line="+28"/>
        <source>Watch a Game</source>
        <translation>Spiel ansehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeys</name>
    <message>
        <location filename="../shell/frmKeys.cpp" line="+21"/>
        <source>press the board&apos;s button: Play, or Drop for the next puck</source>
        <translation>den Knopf auf dem Spielfeld drücken: Spielen, oder Einwerfen für den nächsten Puck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pause the game, and take it up again (a click on the board also takes it up, and drops no mine)</source>
        <translation>das Spiel anhalten und fortsetzen (auch ein Klick auf das Spielfeld setzt es fort, ohne eine Mine abzuwerfen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound on or off</source>
        <translation>Ton ein oder aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>full screen, and back; Esc also leaves full screen, and pauses</source>
        <translation>Vollbild und zurück; auch Esc verlässt das Vollbild und hält das Spiel an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game (it asks first while a game is running)</source>
        <translation>Neues Spiel (fragt vorher, solange ein Spiel läuft)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Help Window, which pauses the game while it is open</source>
        <translation>das Hilfefenster, das das Spiel anhält, solange es offen ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zonkball::frmMDI</name>
    <message>
        <location filename="../shell/frmMDI.cpp" line="+55"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Best Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Games</source>
        <translation>Spiele &amp;aufzeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Letztes Spiel ansehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W&amp;atch...</source>
        <translation>Spiel an&amp;sehen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Window</source>
        <translation>&amp;Hilfefenster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No game has been recorded yet.</source>
        <translation>Es wurde noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Watching the game of %1 (its recording is cut short)</source>
        <translation>Wiedergabe des Spiels vom %1 (die Aufzeichnung bricht vorzeitig ab)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watching the game of %1</source>
        <translation>Wiedergabe des Spiels vom %1</translation>
    </message>
</context>
<context>
    <name>zonkball::frmPingolo</name>
    <message>
        <location filename="../shell/frmPingolo.cpp" line="+79"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>zonkball::frmScore</name>
    <message>
        <location filename="../shell/frmScore.cpp" line="+32"/>
        <source>Lives:</source>
        <translation>Leben:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
</context>
</TS>
