-- A vote holds only the poll's own option ids, each once; anything longer is refused at once, and
-- no refusal repeats what was sent.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.befriend('a', 'b');
select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('b')));
select public.send_poll(t.id('room'), '{"question": "뭐 할까?", "options": ["영화", "산책", "카페"], "multi": true, "anonymous": false}');
select t.remember('poll', id) from public.messages;

create temporary table refused_votes (what text, options text[], message text) on commit drop;
grant select on refused_votes to public;
insert into refused_votes values
  ('more ids than the poll has options', array['o1', 'o2', 'o3', 'o1'], 'too many poll options'),
  ('more ids than any poll has options', array_fill('o1'::text, array[7]), 'too many poll options'),
  ('three quarters of a million ids', array_fill('o1'::text, array[780000]), 'too many poll options'),
  ('an id twice', array['o2', 'o2'], 'poll option chosen twice'),
  ('an id of no option', array['o4'], 'unknown poll option'),
  ('no id', array[null], 'unknown poll option'),
  ('a long id of no option', array[repeat('x', 100000)], 'unknown poll option');
select t.expect_equal(t.error_of(format('select public.vote_poll(%L, %L)', t.id('poll'), options)), message, what)
from refused_votes;
select t.expect_equal(t.count('select * from public.poll_votes'), 0::bigint, 'nothing refused was stored');

select public.vote_poll(t.id('poll'), array['o3', 'o1', 'o2']);
select t.expect_equal(string_agg(option_id, ',' order by option_id), 'o1,o2,o3', 'every option once')
from public.poll_votes;

rollback;
