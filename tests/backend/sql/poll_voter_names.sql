-- A voter is named only to a caller who may know them: themselves, a member of the room now, a
-- friend, or someone who was in the room while they were. Everyone else gets no name.
begin;

select t.sign_up(name) from unnest(array['host', 'stayer', 'voter', 'comeback', 'newcomer', 'votersfriend']) name;
select t.befriend('host', name) from unnest(array['stayer', 'voter', 'comeback', 'newcomer', 'votersfriend']) name;
select t.befriend('voter', 'votersfriend');

-- The comeback was in the room before the voter joined and is back only after the voter left.
select t.act_as('host');
select t.remember('room', public.create_group(null, array[t.id('stayer'), t.id('comeback')]));
select public.send_poll(t.id('room'), '{"question": "언제?", "options": ["월", "화"], "multi": false, "anonymous": false}');
select t.remember('poll', id) from public.messages;
select t.act_as('comeback');
select public.leave_group(t.id('room'));
select t.act_as('host');
select public.add_group_members(t.id('room'), array[t.id('voter')]);
select public.vote_poll(t.id('poll'), array['o2']);
select t.act_as('voter');
select public.vote_poll(t.id('poll'), array['o1']);
select public.leave_group(t.id('room'));
select t.act_as('host');
select public.add_group_members(t.id('room'), array[t.id('comeback'), t.id('newcomer'), t.id('votersfriend')]);

create temporary table callers (name text, names text) on commit drop;
grant select on callers to public;
insert into callers values
  ('host', '(voter,host)'), ('stayer', '(voter,host)'), ('votersfriend', '(voter,host)'),
  ('comeback', '(,host)'), ('newcomer', '(,host)');
-- The voter chose o1, the host o2.
do $$
declare
  caller record;
  told text;
begin
  for caller in select * from callers loop
    perform t.act_as(caller.name);
    select (o1.voter_names[1], o2.voter_names[1])::text into told
    from public.poll_results(t.id('poll')) o1, public.poll_results(t.id('poll')) o2
    where o1.option_id = 'o1' and o2.option_id = 'o2';
    perform t.expect_equal(told, caller.names, 'the names ' || caller.name || ' is told');
  end loop;
end
$$;
select t.act_as('newcomer');
select t.expect_equal((voters, cardinality(voter_names))::text, (array[t.id('voter')], 1)::text,
                      'the unnamed voter is still counted and listed')
from public.poll_results(t.id('poll')) where option_id = 'o1';

-- Spans follow the room: gone with it when its last member leaves.
do $$
declare
  member text;
begin
  foreach member in array array['host', 'stayer', 'comeback', 'newcomer', 'votersfriend'] loop
    perform t.act_as(member);
    perform public.leave_group(t.id('room'));
  end loop;
end
$$;
select t.act_as_owner();
select t.expect_equal(count(*), 0::bigint, 'no spans of a removed room')
from private.member_spans where conversation_id = t.id('room');

rollback;
