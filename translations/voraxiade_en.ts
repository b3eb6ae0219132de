<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>Boite</name>
    <message>
        <source>Boîte d&apos;objets</source>
        <translation>ITEMS</translation>
    </message>
</context>
<context>
    <name>Chasse</name>
    <message>
        <source>Vous n&apos;avez pas tout trouvé les vêtements.  Le chaperon rouge vous a tué.</source>
        <translation>You didn&apos;t find all the clothes. Little Red Riding Hood killed you.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
</context>
<context>
    <name>Cochons</name>
    <message>
        <source>Vous n&apos;avez pas encore manger le cochon.  Vous devez le manger avant de passer.</source>
        <translation>You haven&apos;t eaten the pig yet. You must eat it before you go on.</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas manger le cochon, mais vous avez détruit la maison.  Voulez-vous passer quand même?</source>
        <translation>You haven&apos;t eaten the pig, but you did knock the house down. Do you want to go on anyway?</translation>
    </message>
    <message>
        <source>RÈGLEMENTS</source>
        <translation>RULES</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Maison du Krogmar</source>
        <translation>Krogmar&apos;s House</translation>
    </message>
    <message>
        <source>Laisse-moi tranquille!  J&apos;attend quelqu&apos;un...</source>
        <translation>Leave me alone! I&apos;m waiting for someone...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas tout manger les personnages dans votre village.  Vous ne pouvez pas entrer chez vous.</source>
        <translation>You haven&apos;t eaten everyone in your village yet. You can&apos;t go home.</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Allons-y immédiatement.</source>
        <translation>Let&apos;s go right now.</translation>
    </message>
    <message>
        <source>Bon, enfin! Vous êtes là vous...</source>
        <translation>Well, at last! There you are...</translation>
    </message>
    <message>
        <source>Où peut-il être?</source>
        <translation>Where can he be?</translation>
    </message>
    <message>
        <source>Parce que je dois courser avec lui...</source>
        <translation>Because I&apos;m racing him today...</translation>
    </message>
    <message>
        <source>Est-ce que vous avez vu le lièvre?</source>
        <translation>Have you seen the hare?</translation>
    </message>
    <message>
        <source>Vous avez mis le chapeau de lapin.</source>
        <translation>You put on the bunny hat.</translation>
    </message>
    <message>
        <source>FÉLICITATION!</source>
        <translation>CONGRATULATIONS!</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Maison en paille</source>
        <translation>The Straw House</translation>
    </message>
    <message>
        <source>SOUFFLER</source>
        <translation>BLOW</translation>
    </message>
    <message>
        <source>Pour débuter, cliquer ICI !</source>
        <translation>To start, click HERE!</translation>
    </message>
    <message>
        <source>Pour faire baisser la force de la maison, vous devez cliquer sur SOUFFLER au moment où la barre bleu grandit.  Plus votre souffle est bon, plus la force de la maison baissera.  Il faut se dépêcher avant que vous n&apos;ayez plus de force...</source>
        <translation>To wear the house down, click BLOW while the blue bar is growing. The better your breath, the more the house&apos;s strength drops. Hurry, before you run out of puff...</translation>
    </message>
    <message>
        <source>Votre souffle</source>
        <translation>Your breath</translation>
    </message>
    <message>
        <source>Force restante de la maison</source>
        <translation>House strength left</translation>
    </message>
    <message>
        <source>AHH !!</source>
        <translation>AHH!!</translation>
    </message>
    <message>
        <source>Tu ne m&apos;auras jamais!!</source>
        <translation>You&apos;ll never get me!!</translation>
    </message>
    <message>
        <source>Vous avez réussi a détruire la maison en paille.  Vous pouvez maintenant manger le cochon.</source>
        <translation>You blew the straw house down. Now you can eat the pig.</translation>
    </message>
    <message>
        <source>FÉLICITATION</source>
        <translation>CONGRATULATIONS</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas réussit à détruire la maison en paille.  La Police vous a arrêté.</source>
        <translation>You didn&apos;t manage to blow the straw house down. The police arrested you.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Force de la maison : %1 %</source>
        <translation>House strength: %1 %</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Maison en bois</source>
        <translation>The Wood House</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Fautes</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Vous devez peser sur les directions demander pour vous faire souffler.  Chaque direction manquée, une faute apparaît.  Si vous avez 5 fautes, vous mourrez.  Vous avez 40 directions à peser.  Vous devez vous dépêcher avant que vous n&apos;ayez plus de forces...</source>
        <translation>Press the arrow keys in the directions shown to huff and puff. Each arrow you get wrong counts as a miss. Five misses and you die. There are 40 directions to press. Hurry, before you run out of strength...</translation>
    </message>
    <message>
        <source>Pour débuter, cliquer ICI !</source>
        <translation>To start, click HERE!</translation>
    </message>
    <message>
        <source>AHH !!</source>
        <translation>AHH!!</translation>
    </message>
    <message>
        <source>Tu ne m&apos;auras jamais!!</source>
        <translation>You&apos;ll never get me!!</translation>
    </message>
    <message>
        <source>Vous avez détruit la maison en bois.  Vous pouvez maintenant manger le deuxième cochon.</source>
        <translation>You blew the wood house down. Now you can eat the second pig.</translation>
    </message>
    <message>
        <source>FÉLICITATION</source>
        <translation>CONGRATULATIONS</translation>
    </message>
    <message>
        <source>Vous n&apos;avez plus de force dans vos poumons. La Police vous a arrêter, car vous n&apos;avez pas pu vous sauver.</source>
        <translation>Your lungs gave out. The police arrested you, because you couldn&apos;t run away.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas réussit à détruire la maison en bois.  La Police vous a arrêté.</source>
        <translation>You didn&apos;t manage to blow the wood house down. The police arrested you.</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Flèches encore à faire : %1</source>
        <translation>Arrows still to press: %1</translation>
    </message>
    <message>
        <source>Fautes : %1 sur 5</source>
        <translation>Faults: %1 of 5</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Maison en briques</source>
        <translation>The Brick House</translation>
    </message>
    <message>
        <source>AHH !!</source>
        <translation>AHH!!</translation>
    </message>
    <message>
        <source>Tu ne m&apos;auras jamais!!</source>
        <translation>You&apos;ll&#xa0;never&#xa0;get&#xa0;me!!</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas assez de souffle pour détruire cette maison.</source>
        <translation>You haven&apos;t got enough puff to blow this house down.</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Vous avez déposé une dynamite sur le bord de la porte.</source>
        <translation>You put a stick of dynamite by the door.</translation>
    </message>
    <message>
        <source>FÉLICITATION!</source>
        <translation>CONGRATULATIONS!</translation>
    </message>
    <message>
        <source>Vous venez d&apos;allumer la dynamite.</source>
        <translation>You just lit the dynamite.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore manger le troisième cochon. Vous ne pouvez pas passer.</source>
        <translation>You haven&apos;t eaten the third pig yet. You can&apos;t go on.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas manger le cochon, mais vous avez détruit la maison.  Voulez-vous passer quand même?</source>
        <translation>You haven&apos;t eaten the pig, but you did knock the house down. Do you want to go on anyway?</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Course contre la tortue</source>
        <translation>Race Against the Tortoise</translation>
    </message>
    <message>
        <source>Pour débuter, cliquer ICI !</source>
        <translation>To start, click HERE!</translation>
    </message>
    <message>
        <source>Vous devez cliquer sur SPACEBAR pour partir votre élan.  Vous devez recliquer sur SPACEBAR pour avancer.  Si vous êtes plus prêt du jaune, vous irez plus vite.  L&apos;inverse pour le rouge.  Il faut se dépécher avant que la tortue gagne la course.</source>
        <translation>Press SPACEBAR to start the gauge, again to take your run-up, and a third time to stride. The nearer the yellow each time, the longer the stride; in the red, short or none. Hurry, before the tortoise wins the race.</translation>
    </message>
    <message>
        <source>RÈGLEMENTS</source>
        <translation>RULES</translation>
    </message>
    <message>
        <source>La tortue vous a battu. Vous vous suicider à cause de votre défaite.</source>
        <translation>The tortoise beat you. You died of shame.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas manger la tortue.  Vous devez la manger avant de passer.</source>
        <translation>You haven&apos;t eaten the tortoise. You must eat her before you go on.</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Vous avez réussi à gagner la course contre la tortue.  Vous pouvez maintenant la manger. Je crois que maintenant, vous n&apos;avez plus besoin de vos oreilles de lapin...</source>
        <translation>You won the race against the tortoise. Now you can eat her. I don&apos;t think you need your bunny ears any more...</translation>
    </message>
    <message>
        <source>FÉLICITATION</source>
        <translation>CONGRATULATIONS</translation>
    </message>
    <message>
        <source>Vous avez fait %1 % de la course</source>
        <translation>You have run %1 % of the race</translation>
    </message>
    <message>
        <source>La tortue a fait %1 % de la course</source>
        <translation>The tortoise has run %1 % of the race</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Porte d&apos;entrée</source>
        <translation>Front Door</translation>
    </message>
    <message>
        <source>JEU TERMINÉ</source>
        <translation>THE END</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas le bon mot de passe.</source>
        <translation>That&apos;s not the right password.</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Vous avez manger tous les personnages et êtes retourné chez vous.  Vous vous êtes endormi, et tout est tranquille à l&apos;extérieur. On se demande pourquoi...</source>
        <translation>You ate everyone and went back home. You fell asleep, and all is quiet outside. I wonder why...</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>L&apos;entrée de la forêt</source>
        <translation>The Edge of the Forest</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment aller dans la forêt?</source>
        <translation>Do you really want to go into the forest?</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>La pencarte</source>
        <translation>The Signpost</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>VÉRIFIER</source>
        <translation>CHECK</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>INCORRECT</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>CORRECT</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>La forêt</source>
        <translation>The Forest</translation>
    </message>
    <message>
        <source>Un carrefour : à gauche, à droite, en haut, en bas</source>
        <translation>A crossroads: left, right, up, down</translation>
    </message>
    <message>
        <source>Le chapeau de lapin est au milieu du carrefour</source>
        <translation>The rabbit hat lies in the middle of the crossroads</translation>
    </message>
    <message>
        <source>Une clairière</source>
        <translation>A clearing</translation>
    </message>
    <message>
        <source>Au bord du bas : le chemin monte</source>
        <translation>At the bottom edge: the path goes up</translation>
    </message>
    <message>
        <source>Au bord du haut : le chemin descend</source>
        <translation>At the top edge: the path goes down</translation>
    </message>
    <message>
        <source>Au bord de gauche : le chemin va à droite</source>
        <translation>At the left edge: the path goes right</translation>
    </message>
    <message>
        <source>Au bord de droite : le chemin va à gauche</source>
        <translation>At the right edge: the path goes left</translation>
    </message>
    <message>
        <source>Sur le chemin qui va du haut au bas</source>
        <translation>On the path that runs up and down</translation>
    </message>
    <message>
        <source>Sur le chemin qui va de gauche à droite</source>
        <translation>On the path that runs left and right</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>La maison de mère-grand</source>
        <translation>Grandmother&apos;s House</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment sortir de la forêt</source>
        <translation>Do you really want to leave the forest?</translation>
    </message>
    <message>
        <source>AVERTISSEMENT</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Voulez-vous entrer dans la maison de mère-grand?</source>
        <translation>Do you want to go into Grandmother&apos;s house?</translation>
    </message>
    <message>
        <source>Vous avez fait un passage avec votre chain-saw en coupant tout le bois.</source>
        <translation>You cut your way through all the wood with your chainsaw.</translation>
    </message>
    <message>
        <source>FÉLICITATION!</source>
        <translation>CONGRATULATIONS!</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Qui es-tu?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>La mort</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Le chaperon rouge</source>
        <translation>Little Red Riding Hood</translation>
    </message>
    <message>
        <source>Zabulontrix</source>
        <translation>Zabulontrix</translation>
    </message>
    <message>
        <source>Qu&apos;elle est ton nom déjà?</source>
        <translation>What&apos;s your name again?</translation>
    </message>
    <message>
        <source>Zélinda</source>
        <translation>Zelinda</translation>
    </message>
    <message>
        <source>Pralinette</source>
        <translation>Pralinette</translation>
    </message>
    <message>
        <source>Octavine</source>
        <translation>Octavine</translation>
    </message>
    <message>
        <source>Pourquoi es-tu ici?</source>
        <translation>Why are you here?</translation>
    </message>
    <message>
        <source>Pour jouer avec vous</source>
        <translation>To play with you</translation>
    </message>
    <message>
        <source>Pour vous manger!</source>
        <translation>To eat you!</translation>
    </message>
    <message>
        <source>Pour vous donner du pain</source>
        <translation>To bring you some bread</translation>
    </message>
    <message>
        <source>Pourquoi?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Parce que...</source>
        <translation>Because...</translation>
    </message>
    <message>
        <source>Parce que j&apos;ai faim</source>
        <translation>Because I&apos;m hungry</translation>
    </message>
    <message>
        <source>A cause que je n&apos;ai pas manger depuis 2 mois...</source>
        <translation>&apos;Cause I haven&apos;t eaten in 2 months...</translation>
    </message>
    <message>
        <source>Comme vous avez un grand nez, mère-grand!</source>
        <translation>Grandmother, what a big nose you have!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux respirer, mon enfant!</source>
        <translation>All the better to breathe with, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux me fouiller dedans, mon enfant!</source>
        <translation>All the better to pick it, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux te sentir, mon enfant!</source>
        <translation>All the better to smell you with, my dear!</translation>
    </message>
    <message>
        <source>Comme vous avez des grand yeux, mère-grand!</source>
        <translation>Grandmother, what big eyes you have!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux te voir, mon enfant!</source>
        <translation>All the better to see you with, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux t&apos;observer, mon enfant!</source>
        <translation>All the better to watch you with, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux t&apos;éviter, mon enfant!</source>
        <translation>All the better to dodge you with, my dear!</translation>
    </message>
    <message>
        <source>Comme vous avez des grandes oreilles, mère-grand!</source>
        <translation>Grandmother, what big ears you have!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux t&apos;entendre, mon enfant!</source>
        <translation>All the better to hear you with, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux t&apos;écouter chialer, mon enfant!</source>
        <translation>All the better to hear you whine, my dear!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux te MANGER!</source>
        <translation>All the better to EAT you with!</translation>
    </message>
    <message>
        <source>Comme vous avez de grandes dents, mère-grand!</source>
        <translation>Grandmother, what big teeth you have!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux MASTIQUER!</source>
        <translation>All the better to CHEW with!</translation>
    </message>
    <message>
        <source>C&apos;est pour mieux te PARLER!</source>
        <translation>All the better to TALK to you with!</translation>
    </message>
    <message>
        <source>Chambre #1 de mère-grand</source>
        <translation>Grandmother&apos;s Bedroom #1</translation>
    </message>
    <message>
        <source>Oh mon dieu! J&apos;entend le chaperon rouge arriver, il me faut trouver un bonnet, un chandail et un pantalon, pour ressembler à sa mère-grand.</source>
        <translation>Oh my goodness! I can hear Little Red Riding Hood coming. I must find a bonnet, a sweater and some trousers to look like her grandmother.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le pentalon et le chandail.</source>
        <translation>Now you only need the trousers and the sweater.</translation>
    </message>
    <message>
        <source>BRAVO!!</source>
        <translation>WELL DONE!!</translation>
    </message>
    <message>
        <source>Il ne vous manque que le chandail.</source>
        <translation>Now you only need the sweater.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le pentalon.</source>
        <translation>Now you only need the trousers.</translation>
    </message>
    <message>
        <source>Vous avez trouvé tous les vêtements.</source>
        <translation>You found all the clothes.</translation>
    </message>
    <message>
        <source>Oh! Que tu fais pitié... tu peux me manger...</source>
        <translation>Oh! You poor thing... go on, you can eat me...</translation>
    </message>
    <message>
        <source>Bon, tu la connais bien l&apos;histoire.  Tu peux me manger.</source>
        <translation>Well, you know the story all right. You can eat me.</translation>
    </message>
    <message>
        <source>La mère-grand vous a mis dehors de sa demeure.</source>
        <translation>Grandmother threw you out of her house.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
    <message>
        <source>J&apos;ai besoin d&apos;une raison... sinon... Alors SORTEZ!</source>
        <translation>I need a reason... or else... So GET OUT!</translation>
    </message>
    <message>
        <source>J&apos;aimerais avoir une meilleure raison que ceci... SORTEZ!!</source>
        <translation>I&apos;d like a better reason than that... GET OUT!!</translation>
    </message>
    <message>
        <source>Je n&apos;ai même plus l&apos;usage de mes jambes.  SORTEZ!</source>
        <translation>My legs don&apos;t even work any more. GET OUT!</translation>
    </message>
    <message>
        <source>J&apos;en ai le garde-manger plein.  SORTEZ!</source>
        <translation>My larder&apos;s full of it already. GET OUT!</translation>
    </message>
    <message>
        <source>Mon contrat a été renouvelé avec vous... vous devez revenir que dans 1 an... SORTEZ!</source>
        <translation>My contract with you was renewed... you&apos;re not due back for another year... GET OUT!</translation>
    </message>
    <message>
        <source>Je l&apos;ai connu personnellement...et vous ne lui ressemblez pas du tout.  SORTEZ D&apos;ICI!</source>
        <translation>I knew him personally... and you look nothing like him. GET OUT OF HERE!</translation>
    </message>
    <message>
        <source>Vous ne connaissez pas la contine comme du monde!!  Vous allez mourrir!</source>
        <translation>You don&apos;t even know the rhyme properly!! You&apos;re going to die!</translation>
    </message>
    <message>
        <source>Le chaperon rouge vous a tué avec sa chain-saw.</source>
        <translation>Little Red Riding Hood killed you with her chainsaw.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Chambre #2 de mère-grand</source>
        <translation>Grandmother&apos;s Bedroom #2</translation>
    </message>
    <message>
        <source>BRAVO!!</source>
        <translation>WELL DONE!!</translation>
    </message>
    <message>
        <source>Il ne vous manque que le bonnet.</source>
        <translation>Now you only need the bonnet.</translation>
    </message>
    <message>
        <source>Vous avez trouvé tous les vêtements.</source>
        <translation>You found all the clothes.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le bonnet et le pentalon.</source>
        <translation>Now you only need the bonnet and the trousers.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le pentalon.</source>
        <translation>Now you only need the trousers.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le bonnet et le chandail.</source>
        <translation>Now you only need the bonnet and the sweater.</translation>
    </message>
    <message>
        <source>Il ne vous manque que le chandail.</source>
        <translation>Now you only need the sweater.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Rencontre avec le lièvre</source>
        <translation>Meeting the Hare</translation>
    </message>
    <message>
        <source>Je suis pressé!  Je suis pressé!  Quelle heure est-il?</source>
        <translation>I&apos;m late! I&apos;m late! What time is it?</translation>
    </message>
    <message>
        <source>Écrivez seulement le nombre d&apos;heure.</source>
        <translation>Type the hour only, as you would write it: 3, 03, 3pm or 15.</translation>
    </message>
    <message>
        <source>QUESTION DU LIÈVRE...</source>
        <translation>THE HARE&apos;S QUESTION...</translation>
    </message>
    <message>
        <source>Heures</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Écrivez seulement le nombre de minutes.</source>
        <translation>Type the minutes only, as a number.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Merci beaucoup!  Il faut que j&apos;y aille... BYE!!</source>
        <translation>Thanks a lot! I must dash... BYE!!</translation>
    </message>
    <message>
        <source>Tu ne partiras pas comme ça...  Je dois te manger!</source>
        <translation>Not so fast, bunny... I&apos;ve got to eat you!</translation>
    </message>
    <message>
        <source>Menteur! Je sais qu&apos;il n&apos;est pas cette heure la!</source>
        <translation>Liar! I know it&apos;s not that time!</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Course contre le lièvre</source>
        <translation>Race Against the Hare</translation>
    </message>
    <message>
        <source>Énergie restante du lièvre</source>
        <translation>Hare&apos;s energy left</translation>
    </message>
    <message>
        <source>Pour débuter, cliquer ICI !</source>
        <translation>To start, click HERE!</translation>
    </message>
    <message>
        <source>Vous devez cliquer sur le lièvre pour lui faire perdre de l&apos;énergie.  Quand il n&apos;aura plus d&apos;énergie, vous pourrez le manger.  Il faut se dépêcher avant que vous n&apos;ayez plus de force...</source>
        <translation>Click on the hare to wear him out. When he has no energy left, you can eat him. Hurry, before you run out of strength...</translation>
    </message>
    <message>
        <source>RÈGLEMENTS</source>
        <translation>RULES</translation>
    </message>
    <message>
        <source>Le lièvre s&apos;est sauvé.  Vous n&apos;avez plus de force dans vos jambes.</source>
        <translation>The hare got away. Your legs have no strength left.</translation>
    </message>
    <message>
        <source>Vous êtes mort...</source>
        <translation>You are dead...</translation>
    </message>
    <message>
        <source>Le lièvre est à gauche</source>
        <translation>The hare is to your left</translation>
    </message>
    <message>
        <source>Le lièvre est à droite</source>
        <translation>The hare is to your right</translation>
    </message>
    <message>
        <source>Le lièvre est devant vous</source>
        <translation>The hare is straight ahead</translation>
    </message>
    <message>
        <source>Votre force : %1</source>
        <translation>Your strength: %1</translation>
    </message>
    <message>
        <source>Énergie du lièvre : %1 sur 15</source>
        <translation>The hare&apos;s energy: %1 of 15</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>JEU TERMINÉ</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Vous n&apos;avez malheureusment plus de vie...  Vous devez recommencer le jeu.</source>
        <translation>Sadly, you have no lives left... You must start the game again.</translation>
    </message>
</context>
<context>
    <name>Indices</name>
    <message>
        <source>1 seconde</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 secondes</source>
        <translation>%1 seconds</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Passer l&apos;intro...</source>
        <translation>Skip the intro...</translation>
    </message>
    <message>
        <source>Un jeu des Studios Krogmar</source>
        <translation>A Krogmar Studios game</translation>
    </message>
    <message>
        <source>Vous êtes un loup...</source>
        <translation>You are a wolf...</translation>
    </message>
    <message>
        <source>Vous avez faim...</source>
        <translation>You are hungry...</translation>
    </message>
    <message>
        <source>Vous êtes prêt à n&apos;importe quoi...</source>
        <translation>You will stop at nothing...</translation>
    </message>
    <message>
        <source>Alors, préparez vous à jouer à...</source>
        <translation>So get ready to play...</translation>
    </message>
</context>
<context>
    <name>Lecture</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lecture à voix haute désactivée.</source>
        <translation>Reading aloud is off.</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>reprise</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>Lecture à voix haute activée.</source>
        <translation>Reading aloud is on.</translation>
    </message>
    <message>
        <source>La lecture à voix haute n&apos;est pas possible : aucun service de synthèse vocale ne répond sur cet ordinateur. Le jeu continue sans elle.</source>
        <translation>The game can&apos;t be read aloud: no speech service is answering on this computer. The game goes on without it.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <translation>Reading aloud</translation>
    </message>
    <message>
        <source>Le loup est à gauche.</source>
        <translation>The wolf is on the left.</translation>
    </message>
    <message>
        <source>Le loup est au milieu.</source>
        <translation>The wolf is in the middle.</translation>
    </message>
    <message>
        <source>Le loup est à droite.</source>
        <translation>The wolf is on the right.</translation>
    </message>
    <message>
        <source>Près de lui : %1.</source>
        <translation>Near him: %1.</translation>
    </message>
    <message>
        <source>Rien à sa portée.</source>
        <translation>Nothing within his reach.</translation>
    </message>
    <message>
        <source>À sa portée : %1.</source>
        <translation>Within his reach: %1.</translation>
    </message>
    <message>
        <source>Vies : %1.</source>
        <translation>Lives: %1.</translation>
    </message>
    <message>
        <source>%1, flèche du haut</source>
        <translation>%1, up arrow</translation>
    </message>
    <message>
        <source>%1, flèche du bas</source>
        <translation>%1, down arrow</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rien à cliquer ici.</source>
        <translation>Nothing to click here.</translation>
    </message>
    <message>
        <source>%1, à portée</source>
        <translation>%1, within reach</translation>
    </message>
    <message>
        <source>%1, hors de portée</source>
        <translation>%1, out of reach</translation>
    </message>
    <message>
        <source>Déposer sur %1</source>
        <translation>Drop on %1</translation>
    </message>
</context>
<context>
    <name>Noms</name>
    <message>
        <source>départ rouge, chemin vers la droite</source>
        <translation>red start, path to the right</translation>
    </message>
    <message>
        <source>chemin vers le bas, la droite et la gauche</source>
        <translation>path down, right and left</translation>
    </message>
    <message>
        <source>chemin vers la gauche et le haut</source>
        <translation>path left and up</translation>
    </message>
    <message>
        <source>chemin droit du haut vers le bas</source>
        <translation>straight path from top to bottom</translation>
    </message>
    <message>
        <source>chemin vers le bas et la gauche</source>
        <translation>path down and left</translation>
    </message>
    <message>
        <source>chemin vers la droite et le bas</source>
        <translation>path right and down</translation>
    </message>
    <message>
        <source>chemin vers la droite et le haut</source>
        <translation>path right and up</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Cadre, ligne %1, colonne %2 : %3</source>
        <translation>Frame, row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Plateau, ligne %1, colonne %2 : %3</source>
        <translation>Tray, row %1, column %2: %3</translation>
    </message>
    <message>
        <source>VÉRIFIER</source>
        <translation>CHECK</translation>
    </message>
    <message>
        <source>Objet en main</source>
        <translation>Object in hand</translation>
    </message>
    <message>
        <source>Le loup</source>
        <translation>The wolf</translation>
    </message>
    <message>
        <source>La porte de la maison</source>
        <translation>The house&apos;s door</translation>
    </message>
    <message>
        <source>La tortue</source>
        <translation>The tortoise</translation>
    </message>
    <message>
        <source>Le chemin de la forêt</source>
        <translation>The forest path</translation>
    </message>
    <message>
        <source>La pencarte</source>
        <translation>The signpost</translation>
    </message>
    <message>
        <source>Le chapeau de lapin</source>
        <translation>The bunny hat</translation>
    </message>
    <message>
        <source>Le tas de bois</source>
        <translation>The log pile</translation>
    </message>
    <message>
        <source>La porte de mère-grand</source>
        <translation>Grandmother&apos;s door</translation>
    </message>
    <message>
        <source>Le bonnet</source>
        <translation>The bonnet</translation>
    </message>
    <message>
        <source>La porte du fond</source>
        <translation>The back door</translation>
    </message>
    <message>
        <source>La porte de sortie</source>
        <translation>The way out</translation>
    </message>
    <message>
        <source>La chain-saw</source>
        <translation>The chainsaw</translation>
    </message>
    <message>
        <source>Le tapis</source>
        <translation>The rug</translation>
    </message>
    <message>
        <source>Le chandail</source>
        <translation>The sweater</translation>
    </message>
    <message>
        <source>L&apos;armoire</source>
        <translation>The wardrobe</translation>
    </message>
    <message>
        <source>Le lièvre</source>
        <translation>The hare</translation>
    </message>
    <message>
        <source>La dynamite</source>
        <translation>The dynamite</translation>
    </message>
    <message>
        <source>Le premier cochon</source>
        <translation>The first pig</translation>
    </message>
    <message>
        <source>La porte de la maison en paille</source>
        <translation>The straw house&apos;s door</translation>
    </message>
    <message>
        <source>L&apos;allumeur</source>
        <translation>The lighter</translation>
    </message>
    <message>
        <source>Le deuxième cochon</source>
        <translation>The second pig</translation>
    </message>
    <message>
        <source>La porte de la maison en bois</source>
        <translation>The wood house&apos;s door</translation>
    </message>
    <message>
        <source>La porte de la maison en briques</source>
        <translation>The brick house&apos;s door</translation>
    </message>
    <message>
        <source>Le troisième cochon</source>
        <translation>The third pig</translation>
    </message>
    <message>
        <source>Première roue</source>
        <translation>First wheel</translation>
    </message>
    <message>
        <source>Deuxième roue</source>
        <translation>Second wheel</translation>
    </message>
    <message>
        <source>Troisième roue</source>
        <translation>Third wheel</translation>
    </message>
    <message>
        <source>La poignée</source>
        <translation>The handle</translation>
    </message>
    <message>
        <source>Main vide</source>
        <translation>Empty hand</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>PAUSE</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>Appuyez sur P pour reprendre.</source>
        <translation>Press P or Pause to resume.</translation>
    </message>
</context>
<context>
    <name>QtFrontEnd</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>OBJETS</source>
        <translation>ITEMS</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>QT_SCALE_FACTOR vaut « %1 », une échelle que le jeu ne peut pas afficher : donnez-lui un nombre de %2 à %3, ou retirez-le.</source>
        <translation>QT_SCALE_FACTOR is “%1”, a scale the game cannot show: give it a number from %2 to %3, or remove it.</translation>
    </message>
    <message>
        <source>À l&apos;échelle %1, l&apos;écran n&apos;a de place que pour %2 × %3 points, moins que les %4 × %5 qu&apos;il faut aux fenêtres du jeu : choisissez une échelle plus petite (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).</source>
        <translation>At a scale of %1 the screen has room for only %2 × %3 points, less than the %4 × %5 the game&apos;s windows need: choose a smaller scale (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).</translation>
    </message>
    <message>
        <source>À l&apos;échelle %1, les fenêtres du jeu seraient trop petites pour être vues : choisissez une échelle d&apos;au moins %2 (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).</source>
        <translation>At a scale of %1 the game&apos;s windows would be too small to see: choose a scale of at least %2 (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).</translation>
    </message>
</context>
</TS>
