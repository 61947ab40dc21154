-- The blocked-users list names someone only to a blocker who may know them: a friend, or someone
-- in one room with them at the same time, when the block was made or since. An id alone, such as
-- a poll gives for a voter who left before the caller came, names nobody.
begin;

select t.sign_up(name) from unnest(array['host', 'voter', 'newcomer', 'roommate', 'pal', 'oldmate']) name;
select t.befriend('host', name) from unnest(array['voter', 'newcomer', 'roommate', 'oldmate']) name;
select t.befriend('newcomer', 'pal');

-- The voter votes in the host's group and leaves it before the newcomer joins.
select t.act_as('host');
select t.remember('room', public.create_group(null, array[t.id('voter'), t.id('roommate')]));
select public.send_poll(t.id('room'), '{"question": "언제?", "options": ["월", "화"], "multi": false, "anonymous": false}');
select t.remember('poll', id) from public.messages;
select t.act_as('voter');
select public.vote_poll(t.id('poll'), array['o1']);
select public.leave_group(t.id('room'));
select t.act_as('host');
select public.add_group_members(t.id('room'), array[t.id('newcomer')]);
select t.remember('old-room', public.create_group(null, array[t.id('newcomer'), t.id('oldmate')]));

select t.act_as('newcomer');
select t.expect_equal((voters, voter_names)::text, (array[t.id('voter')], array[null::text])::text,
                      'the poll gives the voter''s id without a name')
from public.poll_results(t.id('poll')) where option_id = 'o1';
select public.block_user(t.id(name)) from unnest(array['voter', 'roommate', 'pal', 'oldmate']) name;

-- The room shared with the old mate is gone once its members have left.
do $$
declare
  member text;
begin
  foreach member in array array['host', 'newcomer', 'oldmate'] loop
    perform t.act_as(member);
    perform public.leave_group(t.id('old-room'));
  end loop;
end
$$;
select t.act_as_owner();
select t.expect_equal(count(*), 0::bigint, 'the old room is gone') from public.conversations where id = t.id('old-room');

create temporary table blocked_names (name text, shown text) on commit drop;
grant select on blocked_names to public;
insert into blocked_names values
  ('voter', null), ('roommate', 'roommate'), ('pal', 'pal'), ('oldmate', 'oldmate');
select t.act_as('newcomer');
select t.expect_equal(count(*), 4::bigint, 'four blocked') from public.my_blocks();
select t.expect_equal(b.nickname, n.shown, 'the name the list gives ' || n.name)
from blocked_names n join public.my_blocks() b on b.user_id = t.id(n.name);

-- Brought into a room with the blocker by someone else, the voter is named from then on, also
-- after leaving it again.
select t.act_as('host');
select public.add_group_members(t.id('room'), array[t.id('voter')]);
select t.act_as('voter');
select public.leave_group(t.id('room'));
select t.act_as('newcomer');
select t.expect_equal(nickname, 'voter', 'the voter once shared a room with the blocker')
from public.my_blocks() where user_id = t.id('voter');

rollback;
