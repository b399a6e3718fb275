<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <location filename="../core/board/Board.h" line="+44"/>
        <source>Insert Coin</source>
        <translation>Insérez une pièce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You Win !!</source>
        <translation>Gagné !!</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Drop</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Jouer</translation>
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
        <translation>Tu te dégonfles et abandonnes la partie en cours ?</translation>
    </message>
    <message>
        <location filename="../core/app/Registry.h" line="+90"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <location filename="../core/base/Module.h" line="+58"/>
        <source>Zonkball High Score by %1 - %2</source>
        <translation>Record de Zonkball par %1 - %2</translation>
    </message>
</context>
<context>
    <name>GameHost</name>
    <message>
        <location filename="../shell/GameHost.cpp" line="+144"/>
        <source>The high score could not be saved in %1: %2.

It is kept until the game is closed.</source>
        <translation>Le record n&apos;a pas pu être enregistré dans %1 : %2.

Il est conservé jusqu&apos;à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../core/ui/HelpTexts.cpp" line="+9"/>
        <source>Welcome to Zonk Ball, the mindless video game.<byte value="xd"/>
</source>
        <translation>Bienvenue dans Zonk Ball, le jeu vidéo décérébré.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vary the window size to change the game&apos;s feel.<byte value="xd"/>
The energized time grows shorter at higher levels.<byte value="xd"/>
Use the very tip of the paddle to quickly shoot the puck sideways.<byte value="xd"/>
Kill all the arses on level 9 to win the game.</source>
        <translation>Changez la taille de la fenêtre pour changer l&apos;esprit du jeu.<byte value="xd"/>
La charge dure moins longtemps aux niveaux supérieurs.<byte value="xd"/>
Frappez du bout de la raquette pour envoyer vite le palet de côté.<byte value="xd"/>
Tuez tous les culs du niveau 9 pour gagner la partie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paddle: Use the mouse to move this wacky paddle around to hit the puck.</source>
        <translation>Raquette : déplacez cette raquette farfelue avec la souris pour frapper le palet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Cul : tuer ces ennemis est le but du jeu. Chaque niveau a son nombre de culs divers à tuer. Attention : toucher le cul mortel tue le palet, sauf s&apos;il est chargé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gray Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Cul gris : tuer ces ennemis est le but du jeu. Chaque niveau a son nombre de culs divers à tuer. Attention : toucher le cul mortel tue le palet, sauf s&apos;il est chargé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Queen Arse: When killed, this special arse will uncloak a swarm of other arses, including a Knight Arse</source>
        <translation>Cul reine : une fois tué, ce cul spécial fait apparaître un essaim d&apos;autres culs, dont un cul chevalier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Knight Arse: This special arse will uncloak a swarm of other arses when killed.</source>
        <translation>Cul chevalier : une fois tué, ce cul spécial fait apparaître un essaim d&apos;autres culs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seeker Arse: After a while, these annoying pests come in from the left and hunt you down.</source>
        <translation>Cul Seeker : au bout d&apos;un moment, ces pestes agaçantes arrivent par la gauche et vous traquent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jester: Click to drop these fluffy mines nearby the paddle. They kill arses on contact, but disappear when they reach the bottom. There can be only 3 jester mines visible at any one time.</source>
        <translation>Bouffon : cliquez pour lâcher ces mines duveteuses près de la raquette. Elles tuent les culs au contact, mais disparaissent en bas. Pas plus de 3 mines bouffon visibles à la fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energypod:  Hit this to energize the puck an uncloak the Pointspod. Always wandering around somewhere.</source>
        <translation>Energypod : touchez-le pour charger le palet et faire apparaître le Pointspod. Il se promène toujours quelque part.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pointspod:  Hit this to energize the puck and cloak the Pointspod. Hit an Energypod to uncloak this friendly points getter.</source>
        <translation>Pointspod : touchez-le pour charger le palet et cacher le Pointspod. Touchez un Energypod pour faire apparaître ce sympathique donneur de points.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Catfish: This will shoot any puck straight upward.</source>
        <translation>Catfish : il envoie n&apos;importe quel palet droit vers le haut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sidestopper: This magnetic iron rod will stop a puck in its tracks.</source>
        <translation>Sidestopper : cette tige de fer aimantée arrête net un palet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Puck: Knock the puck around with the paddle and try to hit Energypods and Pointspods to get energized. Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity.</source>
        <translation>Le palet : frappez le palet avec la raquette et touchez des Energypods et des Pointspods pour le charger. Un palet non chargé qui touche un cul les tue tous les deux ; chargé, le palet est immunisé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The energized puck: Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity to all arses.</source>
        <translation>Le palet chargé : un palet non chargé qui touche un cul les tue tous les deux ; chargé, le palet est immunisé contre tous les culs.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../shell/main.cpp" line="+57"/>
        <source>Play the recorded game FILE in the board window, then go on as usual.</source>
        <translation>Rejouer la partie enregistrée FICHIER dans la fenêtre du plateau, puis continuer normalement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A mouse-driven bat-and-ball arcade game.</source>
        <translation>Un jeu d&apos;arcade de raquette et de palet, joué à la souris.</translation>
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
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zonkball is free to play and share. Made for fun by the Zonkball developers, with no warranty of any kind.</source>
        <translation>Zonkball est libre de jeu et de partage. Fait pour le plaisir par ses développeurs, sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmBestScores</name>
    <message>
        <location filename="../shell/frmBestScores.cpp" line="+24"/>
        <source>Best Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clear the best ten scores?</source>
        <translation>Effacer les dix meilleurs scores ?</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHelp</name>
    <message>
        <location filename="../shell/frmHelp.cpp" line="+65"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click on an object.</source>
        <translation>Cliquez un objet.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHighscore</name>
    <message>
        <location filename="../shell/frmHighscore.cpp" line="+31"/>
        <source>Congrats!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your High Score: </source>
        <translation>Votre record : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Your Name Here</source>
        <translation>Entrez votre nom ici</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeptGames</name>
    <message>
        <location filename="../shell/frmKeptGames.cpp" line="+28"/>
        <source>Watch a Game</source>
        <translation>Regarder une partie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Played</source>
        <translation>Jouée le</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeys</name>
    <message>
        <location filename="../shell/frmKeys.cpp" line="+21"/>
        <source>press the board&apos;s button: Play, or Drop for the next puck</source>
        <translation>appuyer sur le bouton du plateau : Jouer, ou Lancer pour le palet suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pause the game, and take it up again (a click on the board also takes it up, and drops no mine)</source>
        <translation>mettre le jeu en pause, puis le reprendre (un clic sur le plateau le reprend aussi, sans lâcher de mine)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound on or off</source>
        <translation>son activé ou coupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>full screen, and back; Esc also leaves full screen, and pauses</source>
        <translation>plein écran, et retour ; Échap quitte aussi le plein écran, et met en pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game (it asks first while a game is running)</source>
        <translation>Nouvelle partie (demande d&apos;abord, si une partie est en cours)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Help Window, which pauses the game while it is open</source>
        <translation>la fenêtre d&apos;aide, qui met le jeu en pause tant qu&apos;elle est ouverte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What it does</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zonkball::frmMDI</name>
    <message>
        <location filename="../shell/frmMDI.cpp" line="+55"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Best Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Games</source>
        <translation>&amp;Enregistrer les parties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Revoir la dernière partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W&amp;atch...</source>
        <translation>Re&amp;garder...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Window</source>
        <translation>Fenêtre d&apos;&amp;aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Watching the game of %1 (its recording is cut short)</source>
        <translation>Lecture de la partie du %1 (son enregistrement est incomplet)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watching the game of %1</source>
        <translation>Lecture de la partie du %1</translation>
    </message>
</context>
<context>
    <name>zonkball::frmPingolo</name>
    <message>
        <location filename="../shell/frmPingolo.cpp" line="+79"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>zonkball::frmScore</name>
    <message>
        <location filename="../shell/frmScore.cpp" line="+32"/>
        <source>Lives:</source>
        <translation>Vies:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
</context>
</TS>
