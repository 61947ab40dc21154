-- Sends: an id made by the client stores a message once however often it is sent, and texts that
-- show nothing are refused.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('b')));
select t.remember('group', public.create_group(null, array[t.id('b'), t.id('c')]));

-- Every kind of send, each twice under its id: one message each, as first sent.
select t.remember('text-id', gen_random_uuid());
select t.remember('card-id', gen_random_uuid());
select t.remember('plan-id', gen_random_uuid());
select t.remember('poll-id', gen_random_uuid());
select public.send_message(t.id('room'), '안녕', t.id('text-id')) from generate_series(1, 2);
select public.send_event_card(t.id('room'),
  '{"title": "회의", "start": "2030-03-05T09:00:00", "end": "2030-03-05T10:00:00", "allDay": false, "color": null}',
  t.id('card-id')) from generate_series(1, 2);
select public.send_plan(t.id('room'), '{"title": "저녁", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00"}',
                        t.id('plan-id')) from generate_series(1, 2);
select public.send_poll(t.id('room'), '{"question": "언제?", "options": ["월", "화"], "multi": false, "anonymous": false}',
                        t.id('poll-id')) from generate_series(1, 2);
select t.expect_equal(string_agg(kind || ':' || body, '|' order by created_at), 'text:안녕|event_card:회의|plan:저녁|poll:언제?',
                      'each send stored once')
from public.messages;
select t.expect_equal(array_agg(id order by created_at), array[t.id('text-id'), t.id('card-id'), t.id('plan-id'), t.id('poll-id')],
                      'under the ids made by the client')
from public.messages;
-- A repeat that differs keeps what came first.
select public.send_message(t.id('room'), '안녕하세요', t.id('text-id'));
select t.expect_equal(body, '안녕', 'the first text stays') from public.messages where id = t.id('text-id');
-- Without an id each send is a message of its own.
select public.send_message(t.id('room'), '또') from generate_series(1, 2);
select t.expect_equal(count(*), 2::bigint, 'two sends without an id') from public.messages where body = '또';

-- An id is the sender's in its room: another room, or another sender, cannot take it.
select t.expect_error($$select public.send_message(t.id('group'), '안녕', t.id('text-id'))$$, 'message id taken');
select t.act_as('b');
select t.expect_error($$select public.send_message(t.id('room'), '안녕', t.id('text-id'))$$, 'message id taken');

-- Texts of white space and characters drawn as nothing are refused, as are titles and options of them.
create temporary table blank_texts (label text, body text) on commit drop;
grant select on blank_texts to public;
insert into blank_texts values
  ('spaces', '   '), ('tabs and new lines', E'\t\n\r\n'), ('no-break and ideographic spaces', U&'\00A0\3000'),
  ('zero-width space', U&'\200B'), ('zero-width joiners and marks', U&'\200C\200D\200E\2060\FEFF'),
  ('Hangul fillers', U&'\3164\FFA0\115F'), ('soft hyphen and variation selector', U&'\00AD\FE0F'),
  ('tag characters', U&'\+0E0020\+0E007F'), ('musical format marks', U&'\+01D173'),
  ('combining marks alone', U&'\0301\0308\20DD\0903'), ('braille blank', U&'\2800'),
  ('ideographic half fill space', U&'\303F'), ('musical null notehead', U&'\+01D159'),
  ('interlinear annotations and the object replacement character', U&'\FFF9\FFFA\FFFB\FFFC'),
  ('all of them together', U&' \2800\0301\303F\200B\+01D159\FFFC\3164 ');
select t.expect_error(format('select public.send_message(t.id(%L), %L)', 'room', body), 'empty message'),
       t.expect_error(format('select public.send_event_card(t.id(%L), %L)', 'room',
                             jsonb_build_object('title', body, 'start', '2030-03-05T18:00:00', 'end', '2030-03-05T19:00:00',
                                                'allDay', false, 'color', null)),
                      'invalid payload'),
       t.expect_error(format('select public.send_poll(t.id(%L), %L)', 'room',
                             jsonb_build_object('question', body, 'options', jsonb_build_array('a', 'b'),
                                                'multi', false, 'anonymous', false)),
                      'invalid payload'),
       t.expect_error(format('select public.send_plan(t.id(%L), %L)', 'room',
                             jsonb_build_object('title', body, 'start', '2030-03-05T18:00:00', 'end', '2030-03-05T19:00:00')),
                      'invalid payload'),
       t.expect_error(format('select public.send_poll(t.id(%L), %L)', 'room',
                             jsonb_build_object('question', '뭐?', 'options', jsonb_build_array('a', body),
                                                'multi', false, 'anonymous', false)),
                      'invalid payload')
from blank_texts;
-- Characters that show something go through, even beside invisible ones.
select public.send_message(t.id('room'), U&'\200B.\200B');
select public.send_message(t.id('room'), U&'\+01F3F4\+0E0067\+0E0062\+0E0065\+0E006E\+0E0067\+0E007F');
select public.send_message(t.id('room'), U&'\3164ㅋ');
select public.send_message(t.id('room'), U&'e\0301');
select public.send_message(t.id('room'), U&'\2800가\0308');
select t.expect_equal(count(*), 5::bigint, 'texts with something to show') from public.messages where sender_id = t.id('b');

-- A group title that shows nothing is no title: the app names the room after its members.
select t.act_as('a');
select t.expect(public.create_group(body, array[t.id('b'), t.id('c')]) is not null, 'a group titled ' || label)
from blank_texts;
select public.rename_group(t.id('group'), body) from blank_texts where label = 'braille blank';
select t.expect_equal(count(*) filter (where title is null), count(*), 'every blank title stored as none')
from public.conversations where kind = 'group';
select public.rename_group(t.id('group'), U&'\200B모임\200B');
select t.expect_equal(title, U&'\200B모임\200B', 'a title with something to show') from public.conversations
where id = t.id('group');

-- The right to post comes first: a sender parted by a block is refused, also for a send repeated
-- under its id.
select t.act_as('b');
select t.remember('late-id', gen_random_uuid());
select public.send_message(t.id('room'), '잘 자', t.id('late-id'));
select public.block_user(t.id('a'));
select t.expect_error(format('select public.send_message(t.id(%L), %L, %L)', 'room', '잘 자', t.id('late-id')), 'blocked');

rollback;
