<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <location filename="../core/board/Board.h" line="+44"/>
        <source>Insert Coin</source>
        <translation>Inserte moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You Win !!</source>
        <translation>¡¡Has ganado!!</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Drop</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../core/app/MdiForm.h" line="+32"/>
        <source>Chickening out of the current game?</source>
        <translation>¿Te rajas y abandonas la partida actual?</translation>
    </message>
    <message>
        <location filename="../core/app/Registry.h" line="+90"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <location filename="../core/base/Module.h" line="+58"/>
        <source>Zonkball High Score by %1 - %2</source>
        <translation>Récord de Zonkball de %1 - %2</translation>
    </message>
</context>
<context>
    <name>GameHost</name>
    <message>
        <location filename="../shell/GameHost.cpp" line="+144"/>
        <source>The high score could not be saved in %1: %2.

It is kept until the game is closed.</source>
        <translation>No se ha podido guardar el récord en %1: %2.

Se conserva hasta que se cierre el juego.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../core/ui/HelpTexts.cpp" line="+9"/>
        <source>Welcome to Zonk Ball, the mindless video game.<byte value="xd"/>
</source>
        <translation>Bienvenido a Zonk Ball, el videojuego descerebrado.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vary the window size to change the game&apos;s feel.<byte value="xd"/>
The energized time grows shorter at higher levels.<byte value="xd"/>
Use the very tip of the paddle to quickly shoot the puck sideways.<byte value="xd"/>
Kill all the arses on level 9 to win the game.</source>
        <translation>El tamaño de la ventana cambia la sensación del juego.<byte value="xd"/>
La carga dura menos en los niveles más altos.<byte value="xd"/>
Con la punta de la pala lanzas el disco rápido hacia un lado.<byte value="xd"/>
Mata todos los culos del nivel 9 para ganar la partida.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paddle: Use the mouse to move this wacky paddle around to hit the puck.</source>
        <translation>Pala: usa el ratón para mover esta pala chiflada y golpear el disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Culo: matar a estos enemigos es el objetivo del juego. Cada nivel tiene un número fijo de culos diversos que matar. Cuidado: chocar con el culo mortal mata el disco, salvo si está cargado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gray Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.</source>
        <translation>Culo gris: matar a estos enemigos es el objetivo del juego. Cada nivel tiene un número fijo de culos diversos que matar. Cuidado: chocar con el culo mortal mata el disco, salvo si está cargado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Queen Arse: When killed, this special arse will uncloak a swarm of other arses, including a Knight Arse</source>
        <translation>Culo reina: al morir, este culo especial descubre un enjambre de otros culos, entre ellos un culo caballero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Knight Arse: This special arse will uncloak a swarm of other arses when killed.</source>
        <translation>Culo caballero: al morir, este culo especial descubre un enjambre de otros culos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seeker Arse: After a while, these annoying pests come in from the left and hunt you down.</source>
        <translation>Culo Seeker: al cabo de un rato, estas molestas plagas llegan por la izquierda y te persiguen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jester: Click to drop these fluffy mines nearby the paddle. They kill arses on contact, but disappear when they reach the bottom. There can be only 3 jester mines visible at any one time.</source>
        <translation>Bufón: haz clic para soltar estas minas esponjosas cerca de la pala. Matan culos al tocarlos, pero desaparecen al llegar al fondo. Solo puede haber 3 minas bufón a la vista a la vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energypod:  Hit this to energize the puck an uncloak the Pointspod. Always wandering around somewhere.</source>
        <translation>Energypod: golpéalo para cargar el disco y descubrir el Pointspod. Siempre anda rondando por ahí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pointspod:  Hit this to energize the puck and cloak the Pointspod. Hit an Energypod to uncloak this friendly points getter.</source>
        <translation>Pointspod: golpéalo para cargar el disco y ocultar el Pointspod. Golpea un Energypod para descubrir a este simpático proveedor de puntos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Catfish: This will shoot any puck straight upward.</source>
        <translation>Catfish: dispara cualquier disco hacia arriba en línea recta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sidestopper: This magnetic iron rod will stop a puck in its tracks.</source>
        <translation>Sidestopper: esta barra de hierro magnética detiene un disco en seco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Puck: Knock the puck around with the paddle and try to hit Energypods and Pointspods to get energized. Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity.</source>
        <translation>El disco: golpea el disco con la pala e intenta dar a Energypods y Pointspods para cargarlo. Si un disco sin carga choca con un culo, mueren los dos; cargado, el disco es inmune.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The energized puck: Hitting an arse with a unenergized puck kills both arse and puck, but when energized the puck enjoys immunity to all arses.</source>
        <translation>El disco cargado: si un disco sin carga choca con un culo, mueren los dos, culo y disco; cargado, el disco es inmune a todos los culos.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../shell/main.cpp" line="+57"/>
        <source>Play the recorded game FILE in the board window, then go on as usual.</source>
        <translation>Reproducir la partida grabada ARCHIVO en la ventana del tablero y después seguir como siempre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A mouse-driven bat-and-ball arcade game.</source>
        <translation>Un juego arcade de pala y disco que se juega con el ratón.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmAbout</name>
    <message>
        <location filename="../shell/frmAbout.cpp" line="+18"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zonkball is free to play and share. Made for fun by the Zonkball developers, with no warranty of any kind.</source>
        <translation>Zonkball es libre para jugar y compartir. Hecho por diversión, sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmBestScores</name>
    <message>
        <location filename="../shell/frmBestScores.cpp" line="+24"/>
        <source>Best Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clear the best ten scores?</source>
        <translation>¿Borrar las diez mejores puntuaciones?</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHelp</name>
    <message>
        <location filename="../shell/frmHelp.cpp" line="+65"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Click on an object.</source>
        <translation>Pulsa un objeto.</translation>
    </message>
</context>
<context>
    <name>zonkball::frmHighscore</name>
    <message>
        <location filename="../shell/frmHighscore.cpp" line="+31"/>
        <source>Congrats!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your High Score: </source>
        <translation>Tu récord: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Your Name Here</source>
        <translation>Escribe aquí tu nombre</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeptGames</name>
    <message>
        <location filename="../shell/frmKeptGames.cpp" line="+28"/>
        <source>Watch a Game</source>
        <translation>Ver una partida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Played</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zonkball::frmKeys</name>
    <message>
        <location filename="../shell/frmKeys.cpp" line="+21"/>
        <source>press the board&apos;s button: Play, or Drop for the next puck</source>
        <translation>pulsar el botón del tablero: Jugar, o Lanzar para el siguiente disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pause the game, and take it up again (a click on the board also takes it up, and drops no mine)</source>
        <translation>pausar la partida y reanudarla (un clic en el tablero también la reanuda, sin soltar ninguna mina)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound on or off</source>
        <translation>activar o desactivar el sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>full screen, and back; Esc also leaves full screen, and pauses</source>
        <translation>pantalla completa, y volver; Esc también sale de la pantalla completa, y pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game (it asks first while a game is running)</source>
        <translation>Nueva partida (pregunta antes si hay una partida en curso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Help Window, which pauses the game while it is open</source>
        <translation>la ventana de ayuda, que pausa la partida mientras está abierta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zonkball::frmMDI</name>
    <message>
        <location filename="../shell/frmMDI.cpp" line="+55"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Best Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record Games</source>
        <translation>&amp;Grabar partidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W&amp;atch...</source>
        <translation>V&amp;er una partida...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Window</source>
        <translation>Ven&amp;tana de ayuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keys...</source>
        <translation>Te&amp;clas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No game has been recorded yet.</source>
        <translation>Todavía no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Watching the game of %1 (its recording is cut short)</source>
        <translation>Viendo la partida del %1 (su grabación está incompleta)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watching the game of %1</source>
        <translation>Viendo la partida del %1</translation>
    </message>
</context>
<context>
    <name>zonkball::frmPingolo</name>
    <message>
        <location filename="../shell/frmPingolo.cpp" line="+79"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>zonkball::frmScore</name>
    <message>
        <location filename="../shell/frmScore.cpp" line="+32"/>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
</context>
</TS>
